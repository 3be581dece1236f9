#pragma once

#include <string>

class QWidget;

namespace tovrin::preview {

struct ReportSession;

// Fills the АДВ-6-1 inventory from `convertedFile` and the company table of `programDir`, and
// shows it in the preview window; returns when the preview closes. A company table that
// cannot be used, or any failure while building or showing, ends in the one message
// "Установите программу Tovrin в папку с Велтой.", with the reason behind its details button;
// a name the form cannot resolve ends in the engine's error box. Errors of the converted file
// itself (unreadable, a quarter code or month that is not a number) are thrown to the caller.
//
// `session` keeps the variables and the preview's zoom and scroll positions for the run.
void ShowInventoryReport(const std::string& programDir, const std::string& convertedFile, QWidget* parent,
                         ReportSession& session);

// The same with a session of its own: the form is offered at most once per run.
void ShowInventoryReport(const std::string& programDir, const std::string& convertedFile, QWidget* parent);

}  // namespace tovrin::preview
