#pragma once

class QWidget;

namespace tovrin {

struct ConversionJob;

namespace report {
struct ReportSession;
}

// Fills the АДВ-6-1 inventory from lines 3 and 4 of the converted file
// (job.TargetDir + job.SourceName) and the company table of job.ProgramDir, and shows it in
// the preview window; returns when the preview closes. A company table that cannot be used,
// or any failure while building or showing, ends in the one message "Установите программу
// Tovrin в папку с Велтой."; a name the form cannot resolve ends in the engine's error box.
// Errors it does not handle itself (the file unreadable, a quarter code or month that is not
// a number) are thrown to the caller.
//
// `session` keeps the variables and the preview's zoom and scroll positions for the run.
void ShowInventoryReport(ConversionJob& job, QWidget* parent, report::ReportSession& session);

// The same with a session of its own: the form is offered at most once per run.
void ShowInventoryReport(ConversionJob& job, QWidget* parent);

}  // namespace tovrin
