/*
 * RussianFileDetails sits between a QFileDialog and its QFileSystemModel and rewrites only display
 * texts. File sizes go through RussianFileSize, and valid modification dates use the Russian short
 * format. Everything else comes from the source model. ShowRussianFileDetails installs the proxy
 * and widens the dialog's side bar.
 */
#include "widgets/russian_file_details.h"

#include "record_text/russian_plural.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QLocale>
#include <QStyle>

#include <algorithm>

namespace tovrin::ui {

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

QLocale Russian()
{
    QLocale russian(QLocale::Russian, QLocale::Russia);
    // No group separator: 1500 ТБ reads "1500,0 ТБ", with no space inside the number.
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    return russian;
}

}  // namespace

QString RussianFileSize(qint64 bytes)
{
    constexpr double kUnit = 1024.0;
    if (bytes < 1024)
        return QString::fromStdString(CountedNoun(bytes, "байт", "байта", "байт"));
    const char* const units[] = {"КБ", "МБ", "ГБ", "ТБ"};
    double size = double(bytes) / kUnit;
    std::size_t unit = 0;
    // Divides while a larger unit is left: 59187 bytes give "57,8 КБ"; sizes from 1024 ТБ up stay
    // in ТБ.
    while (size >= kUnit && unit + 1 < std::size(units)) {
        size /= kUnit;
        ++unit;
    }
    return Russian().toString(size, 'f', 1) + QLatin1Char(' ') + QString::fromUtf8(units[unit]);
}

QVariant RussianFileDetails::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Other roles pass through, and so does everything when the source is not a QFileSystemModel.
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // Folders keep the source model's size text.
    if (index.column() == kSizeColumn && !files->isDir(source))
        return RussianFileSize(files->size(source));
    if (index.column() == kDateColumn) {
        const QDateTime modified = files->lastModified(source);
        // An invalid date falls through to the source model's text.
        if (modified.isValid())
            return Russian().toString(modified, QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
}

void ShowRussianFileDetails(QFileDialog& dialog)
{
    // Qt takes the model only for its own dialog; a desktop's dialog speaks for itself.
    dialog.setProxyModel(new RussianFileDetails(&dialog));
    // Qt's side bar is sized for English names and would cut «Компьютер» short.
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        int widest = 0;
        const QFontMetrics metrics(places->font());
        for (int row = 0; row < places->model()->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(places->model()->index(row, 0).data().toString()));
        const int icon = places->iconSize().isValid() ? places->iconSize().width()
                                                      : places->style()->pixelMetric(QStyle::PM_SmallIconSize);
        const int frame = places->frameWidth() * 2 + places->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Widest place name, plus its icon, four average characters of slack, both sides of the
        // frame and a scroll bar's width.
        places->setMinimumWidth(widest + icon + 4 * metrics.averageCharWidth() + frame);
    }
}

}  // namespace tovrin::ui
