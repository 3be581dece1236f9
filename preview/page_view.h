#pragma once

#include "preview/page_layout.h"
#include "report/display_list.h"

#include <QPoint>
#include <QRectF>
#include <QWidget>

#include <optional>

namespace tovrin::preview {

// The preview's grey page area: paints the laid-out pages at the scroll offset, the found
// text inverted, and reports the mouse. The preview window owns the state it shows.
class PageView : public QWidget {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent);

    void Show(const report::PreparedReport* report, const PageLayout* layout, QPoint offset);
    // The found text's rectangle on page `page`, in layout units; nothing to clear it.
    void SetHighlight(std::optional<std::pair<int, QRectF>> highlight);
    // The page under a point of this widget, or -1.
    int PageAt(QPoint point) const;
    // A page rectangle in layout units mapped to this widget.
    QRect MapFromPage(int page, const QRectF& units) const;

signals:
    void pagePressed(int page);
    void dragged(QPoint delta);
    void menuRequested(QPoint globalPosition);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const report::PreparedReport* report_ = nullptr;
    const PageLayout* layout_ = nullptr;
    QPoint offset_;
    std::optional<std::pair<int, QRectF>> highlight_;
    QPoint dragFrom_;
};

}  // namespace tovrin::preview
