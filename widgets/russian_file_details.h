#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace tovrin::ui {

// Qt's file dialog writes sizes and dates in the system locale ("931 bytes", "13 Dec 2026")
// whatever the program's language; this model over its file list writes them in Russian
// ("931 байт", "57,8 КБ", "13.12.2026 06:02"). Other columns and folders pass unchanged.
class RussianFileDetails : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

// A size in bytes as the file dialog shows it, in Russian.
QString RussianFileSize(qint64 bytes);

// Makes a (non-native) file dialog show its sizes and dates in Russian, and widens its side bar
// to its places' Russian names.
void ShowRussianFileDetails(QFileDialog& dialog);

}  // namespace tovrin::ui
