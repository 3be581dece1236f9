/*
 * Builds a menu of checkable zoom items in one action group, each tagged with its mode and
 * percentage as object properties. Choosing an item emits zoomChosen with its percentage as a
 * factor. Mark checks the item that matches a mode and factor, or clears the mark when none
 * matches.
 */
#include "preview/zoom_menu.h"

#include <QActionGroup>

#include <cmath>

namespace tovrin::preview {

namespace {
constexpr int kPercentages[] = {200, 150, 100, 75, 50, 25, 10};
constexpr char kModeProperty[] = "zoomMode";
constexpr char kPercentProperty[] = "zoomPercent";
}  // namespace

ZoomMenu::ZoomMenu(QWidget* parent) : QMenu(parent), group_(new QActionGroup(this))
{
    setObjectName(QStringLiteral("ProcMenu"));
    // A factor that no item names leaves no item marked.
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto add = [this](const QString& text, ZoomMode mode, int percent) {
        QAction* action = addAction(text);
        action->setCheckable(true);
        action->setProperty(kModeProperty, int(mode));
        action->setProperty(kPercentProperty, percent);
        group_->addAction(action);
        // The factor is percent / 100.0, so the 75% item emits 0.75; fitting modes carry percent 0
        // and emit 0.0.
        connect(action, &QAction::triggered, this, [this, mode, percent] { emit zoomChosen(mode, percent / 100.0); });
    };
    for (int percent : kPercentages)
        add(QStringLiteral("%1%").arg(percent), ZoomMode::Percent, percent);
    add(QStringLiteral("По ширине страницы"), ZoomMode::PageWidth, 0);
    add(QStringLiteral("Страница целиком"), ZoomMode::WholePage, 0);
    add(QStringLiteral("Две страницы"), ZoomMode::TwoPages, 0);
}

QAction* ZoomMenu::Item(ZoomMode mode, int percent) const
{
    // Percentage items match on both properties; a fitting mode matches on its mode alone, and the
    // percent is ignored.
    for (QAction* action : group_->actions()) {
        if (action->property(kModeProperty).toInt() == int(mode)
            && (mode != ZoomMode::Percent || action->property(kPercentProperty).toInt() == percent))
            return action;
    }
    return nullptr;
}

void ZoomMenu::Mark(ZoomMode mode, double factor)
{
    // The factor is rounded to a whole percent: 0.754 gives 75 and marks the 75% item, while 0.8
    // gives 80, which no item has, so any current mark is cleared.
    if (QAction* item = Item(mode, int(std::lround(factor * 100))))
        item->setChecked(true);
    else if (QAction* marked = group_->checkedAction())
        marked->setChecked(false);
}

}  // namespace tovrin::preview
