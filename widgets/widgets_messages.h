#pragma once

#include <QString>

// Every text of the shared window parts that tells of a failure.
namespace tovrin::widgets_messages {

// A program (the fund's checker) that does not start: the box's title and its reason.
QString CheckerNotStarted();
QString NotStarted(const QString& program, const QString& why);
QString NoSuchFile();
QString IsAFolder();
QString NotExecutable();
QString NoFolder(const QString& folder);
QString MissingInterpreter(const QString& firstLine, const QString& interpreter);
QString WindowsLineEnd(const QString& script);
QString NotALinuxProgram();
QString NotStartedBySystem();

// A file the viewer cannot read.
QString FileNotRead(const QString& path, int code);

// An error without words of its own.
QString UnknownError();

}  // namespace tovrin::widgets_messages
