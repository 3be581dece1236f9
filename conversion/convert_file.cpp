#include "conversion/convert_file.h"

#include "conversion/conversion_failure.h"
#include "conversion/conversion_messages.h"
#include "conversion/conversion_request.h"
#include "conversion/head_rules.h"
#include "conversion/recognize_source.h"
#include "conversion/record_loop.h"
#include "conversion/rewrite_warnings.h"
#include "conversion/target_verdict.h"
#include "conversion/user_interface.h"
#include "files/file_copy.h"
#include "files/io_error.h"
#include "files/line_reader.h"
#include "files/line_writer.h"
#include "files/same_file.h"
#include "files/target_exists_error.h"
#include "files/temporary_file_lock.h"
#include "record_check/check_record_file.h"
#include "record_text/amount.h"
#include "record_text/record_format.h"
#include "record_text/whole_number.h"
#include "settings/program_folder_files.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace tovrin {

namespace {

using Rules = ConversionRules;
namespace format = record_format;

// The new file is complete, but the check found errors in it and the request refuses such a
// file: nothing is put in place.
struct RefusedByCheck {
    record_check::CheckReport Verdict;
};

Existing TargetExisting(const ConversionRequest& request)
{
    return request.OverwriteTarget ? Existing::Replace : Existing::Keep;
}

// TMP inside the program folder, found without regard to letter case, created (one level)
// when missing.
std::string CreateTemporaryFolder(const ConversionRequest& request)
{
    const std::string folder = TemporaryFolderPath(request.ProgramDir, request.Calls);
    struct stat st { };
    if (request.Calls.Stat(folder.c_str(), &st) != 0 && request.Calls.Mkdir(folder.c_str(), 0777) != 0
        && errno != EEXIST)
        ThrowIoError(folder, CreatingTemporaryFolderText());
    return TemporaryFilePath(request.ProgramDir, request.Calls);
}

// Rewrites the source into format 04.00 under the 2000, 2001 or summary rules: pass 1 writes
// the head and the body into the program folder's temporary file, pass 2 the target with the
// totals that pass 1 found.
class TwoPassRewrite {
public:
    TwoPassRewrite(const ConversionRequest& request, Rules rules, UserInterface& ui)
        : request_(request), rules_(rules), ui_(ui), warnings_(request.SourcePath, rules),
          requisites_(request.Requisites)
    {
    }

    // What was noticed so far, also when Run failed.
    const WarningTally& Warnings() const { return warnings_.Tally(); }
    // The requisites typed so far, also when Run failed.
    const std::optional<ManualRequisites>& Requisites() const { return requisites_; }

    // The records and totals written, and the check of the new file.
    struct Written {
        ConversionSummary Summary;
        record_check::CheckReport Verdict;
    };
    Written Run()
    {
        const std::string temporary = CreateTemporaryFolder(request_);
        if (SameExistingFile(temporary, request_.SourcePath, request_.Calls))
            throw ConversionFailure(SourceIsTemporaryText(request_.SourcePath));
        // Held from before the temporary file is rewritten until pass 2 has read it to the end.
        TemporaryFileLock lock(temporary, request_.Calls);
        if (!lock.TryLock()) {
            if (!ui_.WaitForProgramFolder(request_.ProgramDir))
                throw ConversionFailure(ProgramFolderBusyText(request_.ProgramDir));
            lock.Lock();
        }
        const long long records = WritePass1(temporary);
        warnings_.SortByLine();
        // Decided before the target is touched: a refused file leaves the old target as it was.
        if (request_.FailOnWarnings && Warnings().Count > 0)
            throw ConversionFailure(WarningsForbiddenText(request_.SourcePath, Warnings().Count));
        record_check::CheckReport verdict = WritePass2(temporary, lock);
        if (!RewritesRecords(rules_))
            return Written{.Summary = {}, .Verdict = std::move(verdict)};
        return Written{.Summary = {true, records, FormatTotal(totals_[0]), FormatTotal(totals_[1])},
                       .Verdict = std::move(verdict)};
    }

private:
    // Returns the count of individual records rewritten.
    long long WritePass1(const std::string& temporary)
    {
        LineWriter out(temporary, LineWriter::Mode::Replace, request_.Calls);
        LineReader in(request_.SourcePath, request_.Calls);
        ReadPosition at;
        HeadContext head{request_, ui_, warnings_, requisites_, {}, {}};
        for (const HeadRule rule : HeadRules(rules_))
            out.WriteLine(rule(ReadHeadLine(in, at), head));
        RecordLoop body(request_.SourcePath, rules_, warnings_);
        // The work is reading the source and then writing the target: twice its size.
        work_ = 2 * in.OpenedSize();
        body.Run(in, out, at, [this](unsigned long long read) { GoOnAfter(read); });
        totals_ = body.Totals();
        warnings_.DataAfterByte26(in.Offset(), at.Start + at.Size == in.Offset() ? at.Number : at.Number + 1,
                                  request_.Calls);
        warnings_.PackCount(head.PackCount, body.Records(), body.Numbered());
        in.Close();
        out.Commit();
        return body.Records();
    }

    // A head line is held whole.
    std::string ReadHeadLine(LineReader& in, ReadPosition& at)
    {
        at.Start = in.Offset();
        std::string line(in.ReadLineView());
        ++at.Number;
        if (in.LineContinues())
            ThrowLineTooLong(request_.SourcePath, line, at.Number);
        at.Size = line.size();
        warnings_.HeadJoinedByLoneLf(line, at.Number);
        return line;
    }

    // The target, judged while it is written: a file the request refuses is never put in place.
    record_check::CheckReport WritePass2(const std::string& temporary, TemporaryFileLock& lock)
    {
        LineWriter out(request_.TargetPath(), LineWriter::Mode::Safe, request_.Calls, TargetExisting(request_));
        LineReader in(temporary, request_.Calls);
        std::vector<std::string> head;
        std::string line;
        for (int n = format::kHeaderLine; n <= format::kInventoryLine; ++n) {
            in.ReadLine(line);
            if (n == format::kInventoryLine && RewritesRecords(rules_))
                line += FormatTotal(totals_[0]) + "," + FormatTotal(totals_[1]) + ","
                    + std::string(format::inventory_line::kAfterTotals);
            out.WriteLine(line);
            head.push_back(line);
        }
        // The temporary file holds only whole lines ending in CR LF, without CR or byte 26
        // inside: reading and rewriting the rest line by line gives back its very bytes.
        const unsigned long long restStart = in.Offset();
        LineReader rest(in, LineReader::Part{restStart, LineReader::Part{}.End, static_cast<long long>(head.size())});
        TargetVerdict verdict(std::move(head), rest);
        out.AppendFileFrom(temporary, restStart);
        if (work_ >= RecordLoop::kProgressStep)
            GoOnAfter(work_);
        // The check goes on while the new file is synced: its verdict is awaited only before
        // the new file would replace the old one.
        record_check::CheckReport report;
        out.Commit([&] {
            report = verdict.Take();
            rest.Close();
            in.Close();
            lock.Release();
            if (request_.FailOnWarnings && report.Errors() > 0)
                throw RefusedByCheck{std::move(report)};
        });
        return report;
    }

    // Tells the user how far the work is; a user who stops it stops it here, before the
    // target is touched or while the new file is still beside it.
    void GoOnAfter(unsigned long long done)
    {
        if (!ui_.Progress(done, work_))
            throw ConversionFailure(ConversionStoppedText(request_.SourcePath));
    }

    const ConversionRequest& request_;
    Rules rules_;
    unsigned long long work_ = 0;
    UserInterface& ui_;
    RewriteWarnings warnings_;
    std::optional<ManualRequisites> requisites_;
    std::array<std::int64_t, 2> totals_{};  // ten-thousandths
};

// The 04.00 file is judged as it stands (the copy is its very bytes) before it is copied, so
// that a file the request refuses is not copied at all.
record_check::CheckReport CopyAs0400(const ConversionRequest& request, TargetIs target, UserInterface& ui)
{
    ui.ShowMessage(DataIn0400Text());
    record_check::CheckReport verdict = record_check::CheckRecordFile(request.SourcePath, request.Calls);
    if (!verdict.Unreadable.empty())
        throw ConversionFailure(verdict.Unreadable);
    if (request.FailOnWarnings && verdict.Errors() > 0)
        throw RefusedByCheck{std::move(verdict)};
    // The file system, not the spelling, decides whether both paths are one file.
    if (target == TargetIs::Elsewhere)
        CopyFileKeepingTime(request.SourcePath, request.TargetPath(), request.Calls, TargetExisting(request));
    return verdict;
}

}  // namespace

ConversionRules ChooseConversionRules(const SourceRecognition& source)
{
    const std::int64_t version = ParseWholeNumber(std::string_view(source.Version).substr(0, 2)).value_or(0);
    // A summary file already in 04.00 has the new head: the summary rules would rewrite it
    // as an old one and break it.
    if (source.IsSummary && version != format::kVersion0400)
        return Rules::Summary;
    switch (version) {
    case format::kVersion2000:
        return Rules::Year2000;
    case format::kVersion2001:
        return Rules::Year2001;
    case format::kVersion0400:
        return Rules::Copy0400;
    default:
        return Rules::Unsupported;
    }
}

ConversionResult ConvertFile(const ConversionRequest& request, UserInterface& ui)
{
    const Rules rules = ChooseConversionRules(request.Source);
    FailedConversion failed{.Requisites = request.Requisites};
    if (rules == Rules::Unsupported) {
        failed.Reason = UnsupportedVersionText(request.SourcePath, request.Source.Version,
                                               SourceStartReason(request.SourcePath, request.Calls));
        return failed;
    }
    // Seen before anything is written.
    const TargetIs target = WhatTheTargetIs(request.SourcePath, request.TargetPath(), request.Calls);
    TwoPassRewrite rewrite(request, rules, ui);
    try {
        if (rules == Rules::Copy0400) {
            return ConversionOutcome{.Copied = true,
                                     .Target = target,
                                     .Verdict = CopyAs0400(request, target, ui),
                                     .Requisites = request.Requisites};
        }
        auto written = rewrite.Run();
        return ConversionOutcome{.Target = target,
                                 .Summary = std::move(written.Summary),
                                 .Warnings = rewrite.Warnings(),
                                 .Verdict = std::move(written.Verdict),
                                 .Requisites = rewrite.Requisites()};
    } catch (const TargetExistsError& error) {
        failed.TargetExisted = true;
        failed.Reason = error.what();
    } catch (RefusedByCheck& refusal) {
        failed.Reason = RefusedByCheckText(request.SourcePath, refusal.Verdict.Errors());
        failed.RefusingVerdict = std::move(refusal.Verdict);
    } catch (const std::exception& error) {
        failed.Reason = error.what();
    } catch (...) {
        failed.Reason = UnknownFailureText();
    }
    failed.Warnings = rewrite.Warnings();
    failed.Requisites = rewrite.Requisites();
    return failed;
}

}  // namespace tovrin
