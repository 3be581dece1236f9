/*
 * Lets Qt's writers write into an OutputFile: writeData passes bytes on and turns an exception
 * into -1, keeping the first one, and Commit rethrows it before closing the device and committing
 * the file.
 */
#include "files/output_device.h"

#include "files/system_calls.h"

#include <exception>

namespace tovrin {

OutputDevice::OutputDevice(const std::string& path, Existing existing)
    : file_(std::make_unique<OutputFile>(path, true, RealSystemCalls(), existing))
{
    QIODevice::open(QIODevice::WriteOnly);
}

OutputDevice::~OutputDevice() = default;

qint64 OutputDevice::readData(char*, qint64) { return -1; }

qint64 OutputDevice::writeData(const char* data, qint64 size)
{
    // After one failure every later write fails too, so nothing past a gap reaches the file.
    if (failure_)
        return -1;
    try {
        file_->Write(data, static_cast<std::size_t>(size));
        return size;
    } catch (...) {
        // Qt's writers expect a count back, not an exception.
        failure_ = std::current_exception();
        return -1;
    }
}

void OutputDevice::Commit()
{
    if (failure_)
        std::rethrow_exception(failure_);
    close();
    file_->Commit();
}

}  // namespace tovrin
