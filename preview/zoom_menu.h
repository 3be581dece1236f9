#pragma once

#include "preview/preview_settings.h"

#include <QMenu>

class QActionGroup;

namespace tovrin::preview {

// The preview's zoom choices: seven percentages and the three fitting modes, one marked.
class ZoomMenu : public QMenu {
    Q_OBJECT

public:
    explicit ZoomMenu(QWidget* parent);

    // Marks the item of a fitting mode, or in the percentage mode the item whose value is
    // the factor in per cent, rounded (none when no item has it).
    void Mark(ZoomMode mode, double factor);
    QAction* Item(ZoomMode mode, int percent = 0) const;

signals:
    void zoomChosen(tovrin::preview::ZoomMode mode, double factor);

private:
    QActionGroup* group_;
};

}  // namespace tovrin::preview
