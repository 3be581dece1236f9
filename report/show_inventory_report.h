#pragma once

class QWidget;

namespace tovrin {

struct ConversionJob;

// Fills the АДВ-6-1 inventory from lines 3 and 4 of the converted file
// (job.TargetDir + job.SourceName) and the company table, and shows it in the preview
// window; returns when the preview closes. Errors it does not handle itself (the file
// unreadable, a quarter code or month that is not a number) are thrown to the caller.
void ShowInventoryReport(ConversionJob& job, QWidget* parent);

}  // namespace tovrin
