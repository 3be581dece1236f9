#pragma once

#include "files/output_file.h"

#include <QIODevice>

#include <memory>
#include <string>

namespace tovrin {

// A QIODevice for Qt's writers (PDF, JSON) over a safe OutputFile, so that what they write
// takes the same path as every other file the programs write. Write-only and sequential.
// The first failure of a write is kept: Commit() throws it.
class OutputDevice : public QIODevice {
public:
    // Opens the safe file; throws IoError (also EEXIST when `existing` is Keep and
    // something stands at `path`).
    OutputDevice(const std::string& path, Existing existing);
    ~OutputDevice() override;  // without Commit(), the target stays untouched

    bool isSequential() const override { return true; }

    // Replaces the target with what was written; throws IoError.
    void Commit();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::unique_ptr<OutputFile> file_;
    std::exception_ptr failure_;
};

}  // namespace tovrin
