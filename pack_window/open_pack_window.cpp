/*
 * Opens a pack window from a path: ReadPack runs under a window-modal progress dialog whose Stop
 * button ends the reading. An unreadable file is then told in an error box, and anything else goes
 * to ShowPackWindow, which makes a window deleted on close.
 */
#include "pack_window/open_pack_window.h"

#include "pack_view/read_pack.h"
#include "pack_window/pack_window.h"
#include "pack_window/pack_window_messages.h"
#include "widgets/message_boxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>

#include <limits>

namespace tovrin {

PackWindow* OpenPackWindow(QWidget* parent, const std::string& path)
{
    const QString shown = QString::fromStdString(path);
    QProgressDialog progress(pack_window_messages::Reading(QFileInfo(shown).fileName()), pack_window_messages::Stop(),
                             0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    auto contents = pack_view::ReadPack(path, [&](long long records, std::optional<long long> announced) {
        // A bar only for an announced count that fits an int and is not below what was read: 1200
        // read of 5000 shows 1200/5000, while 150 read of an announced 100 falls back to the busy
        // indicator.
        const bool known = announced && *announced >= records && *announced <= std::numeric_limits<int>::max();
        progress.setMaximum(known ? static_cast<int>(*announced) : 0);  // 0: busy, no end known
        progress.setValue(known ? static_cast<int>(records) : 0);
        // Lets the dialog paint and see a click on Stop; returning false stops ReadPack, which
        // then gives nothing.
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    // Closes the dialog before an error box or the window appears.
    progress.reset();
    if (!contents)
        return nullptr;
    if (!contents->Report.Unreadable.empty()) {
        ui::ShowError(parent, pack_window_messages::NotRead(shown),
                      QString::fromStdString(contents->Report.Unreadable));
        return nullptr;
    }
    return ShowPackWindow(parent, path, std::move(*contents));
}

PackWindow* ShowPackWindow(QWidget* parent, const std::string& path, pack_view::PackContents contents)
{
    auto* window = new PackWindow(path, std::move(contents), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

}  // namespace tovrin
