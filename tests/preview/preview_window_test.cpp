// The preview window: paging, zoom, keys, mouse, search, the editor button, activation.
#include "preview/help_file.h"
#include "preview/page_view.h"
#include "preview/preview_window.h"
#include "preview/report_printing.h"
#include "tests/adv61/adv61_test_support.h"
#include "tests/report/report_test_support.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <climits>

namespace tovrin::preview {
namespace {

using namespace report;

PreparedReport Pages(int count)
{
    // Each page in the result is a copy of the sample's first page; at() throws if the sample has
    // none.
    const PreparedReport one = test::SampleAdv61();
    PreparedReport report;
    for (int i = 0; i < count; ++i)
        report.pages.push_back(one.pages.at(0));
    return report;
}

class PreviewTest : public testing::Test {
protected:
    // Each call replaces window_, which destroys any earlier window; every window in a test gets
    // the same settings_ object.
    PreviewWindow& Open(PreparedReport report)
    {
        window_ = std::make_unique<PreviewWindow>(std::move(report), settings_, QString::fromStdString(folder_.Path()),
                                                  nullptr);
        window_->show();
        // Waiting for activation ensures that key presses and activation checks which follow reach
        // this window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        return *window_;
    }
    template <class T> T* Child(const char* name) const
    {
        T* child = window_->findChild<T*>(QLatin1String(name));
        // A missing child is recorded as a failure naming it, and the null pointer is still
        // returned.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Click(const char* button) { Child<QToolButton>(button)->click(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) { test::PressKey(window_.get(), key, modifiers); }
    QMenu* ZoomMenu() const { return Child<QMenu>("ProcMenu"); }
    void Zoom(const QString& item)
    {
        // The first action whose text equals `item` is triggered; a failure is added when none
        // matches.
        for (QAction* action : ZoomMenu()->actions()) {
            if (action->text() == item)
                return action->trigger();
        }
        ADD_FAILURE() << "no zoom item " << item.toStdString();
    }
    QString Marked() const
    {
        // The text of the first checked action is returned, or an empty string when no item is
        // marked.
        for (QAction* action : ZoomMenu()->actions()) {
            if (action->isChecked())
                return action->text();
        }
        return {};
    }
    QPoint Scroll() const
    {
        // x is the horizontal scroll bar's value and y the vertical one's.
        return {Child<QScrollBar>("HScrollBar")->value(), Child<QScrollBar>("VScrollBar")->value()};
    }
    void ScrollTo(QPoint at)
    {
        Child<QScrollBar>("HScrollBar")->setValue(at.x());
        Child<QScrollBar>("VScrollBar")->setValue(at.y());
    }
    QString PageLabel() const { return Child<QLabel>("PageLabel")->text(); }
    QSize Area() const { return Child<PageView>("PageArea")->size(); }
    // Ctrl+F for `text`, ignoring case, from the start.
    void Search(const QString& text)
    {
        test::ModalAnswerer answerer;
        // The answer is queued before Ctrl+F opens the modal find dialog; it fills in the text,
        // chooses from-start and presses ОК.
        answerer.Then([=](QWidget* dialog) {
            dialog->findChild<QLineEdit*>("FindText")->setText(text);
            dialog->findChild<QRadioButton*>("FromStart")->setChecked(true);
            test::Press("ОК")(dialog);
        });
        Key(Qt::Key_F, Qt::ControlModifier);
    }

    test::TempFolder folder_;
    PreviewSettings settings_;
    std::unique_ptr<PreviewWindow> window_;
};

TEST_F(PreviewTest, ToolbarButtonsInOrderWithTheirWidthsCaptionsAndHints)
{
    Open(Pages(1));
    const struct {
        const char* name;
        int width;
        QString caption;
        QString hint;
    } buttons[] = {
        {"ZoomBtn", 57, "Масштаб", "Масштаб"},
        {"frTBButton1", 24, "", "Печать"},
        {"FindBtn", 24, "", "Поиск"},
        {"frTBButton3", 26, "", "На первую страницу"},
        {"frTBButton6", 24, "", "На предыдущую страницу"},
        {"frTBButton5", 24, "", "На следующую страницу"},
        {"frTBButton4", 24, "", "На последнюю страницу"},
        {"frTBButton7", 57, "Редактор", "Редактор"},
        {"frTBButton2", 57, "Помощь", "Помощь"},
        {"ExitBtn", 55, "Выход", "Выход"},
    };
    // Nine gaps for ten buttons; gaps[i] is the space after button i, and the last button has
    // none.
    const int gaps[] = {8, 0, 8, 0, 0, 0, 8, 8, 8};
    int x = Child<QToolButton>("ZoomBtn")->x();
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const QToolButton* button = Child<QToolButton>(buttons[i].name);
        EXPECT_EQ(button->x(), x) << buttons[i].name;
        EXPECT_EQ(button->size(), QSize(buttons[i].width, 23)) << buttons[i].name;
        EXPECT_EQ(button->text(), buttons[i].caption) << buttons[i].name;
        EXPECT_EQ(button->toolTip(), buttons[i].hint) << buttons[i].name;
        // Worked through: if ZoomBtn is at x0, frTBButton1 is at x0+57+8 = x0+65 and FindBtn at
        // x0+65+24+0 = x0+89.
        x += buttons[i].width + (i < std::size(gaps) ? gaps[i] : 0);
    }
    EXPECT_EQ(window_->windowTitle(), "Предварительный просмотр");
    EXPECT_EQ(Child<QLabel>("PageLabel")->width(), 77);
    EXPECT_TRUE(window_->isMaximized());
}

TEST_F(PreviewTest, NavigationMovesTheCurrentPageWithinTheReport)
{
    Open(Pages(1));
    // With one page, every navigation button leaves the label at 1/1.
    for (const char* button : {"frTBButton3", "frTBButton6", "frTBButton5", "frTBButton4"}) {
        Click(button);
        EXPECT_EQ(PageLabel(), "Стр. 1/1") << button;
    }

    Open(Pages(3));
    EXPECT_EQ(PageLabel(), "Стр. 1/3");
    const struct {
        std::function<void()> action;
        const char* label;
    } steps[] = {
        {[&] { Click("frTBButton6"); }, "Стр. 1/3"},
        {[&] { Click("frTBButton5"); }, "Стр. 2/3"},
        {[&] { Key(Qt::Key_PageDown, Qt::ControlModifier); }, "Стр. 3/3"},
        {[&] { Click("frTBButton5"); }, "Стр. 3/3"},
        {[&] { Child<QToolButton>("PrevPageBtn")->click(); }, "Стр. 2/3"},
        {[&] { Key(Qt::Key_PageUp, Qt::ControlModifier); }, "Стр. 1/3"},
        {[&] { Click("frTBButton4"); }, "Стр. 3/3"},
        {[&] { Click("frTBButton3"); }, "Стр. 1/3"},
        {[&] { Key(Qt::Key_End, Qt::ControlModifier); }, "Стр. 3/3"},
        {[&] { Child<QToolButton>("NextPageBtn")->click(); }, "Стр. 3/3"},
    };
    for (const auto& step : steps) {
        step.action();
        EXPECT_EQ(PageLabel(), step.label);
        // The current page's top edge is 10 pixels below the top of the area.
        EXPECT_EQ(window_->Layout().pages.at(std::size_t(window_->CurrentPage())).top() - Scroll().y(), 10)
            << step.label;
    }
    // Scrolling makes current the page under the line 11 pixels below the top.
    const QRect second = window_->Layout().pages.at(1);
    ScrollTo({0, second.top() - 11});
    EXPECT_EQ(PageLabel(), "Стр. 2/3");
    ScrollTo({0, second.top() - 22});
    EXPECT_EQ(PageLabel(), "Стр. 1/3");
    // Pressing on a page makes it current.
    ScrollTo({0, second.top() - 100});
    // With the scroll at second.top()-100, view y 150 is 50 pixels into the second page.
    QTest::mouseClick(Child<PageView>("PageArea"), Qt::LeftButton, {}, QPoint(second.center().x(), 150));
    EXPECT_EQ(PageLabel(), "Стр. 2/3");
}

TEST_F(PreviewTest, ZoomModesFitThePageAndKeepTheCaption)
{
    Open(Pages(3));
    // A new window starts at 100% with factor 1.0.
    EXPECT_EQ(Marked(), "100%");
    EXPECT_EQ(window_->Layout().factor, 1.0);
    const QSizeF page = window_->Report().pages[0].size;
    const struct {
        QString item;
        std::function<double()> factor;
        int perRow;
    } cases[] = {
        {"200%", [] { return 2.0; }, 1},
        {"10%", [] { return 0.1; }, 3},
        {"По ширине страницы", [&] { return (Area().width() - 20) / page.width(); }, 1},
        {"Страница целиком", [&] { return (Area().height() - 20) / page.height(); }, 1},
        {"Две страницы", [&] { return (Area().width() - 30) / (2 * page.width()); }, 2},
        {"75%", [] { return 0.75; }, 1},
    };
    for (const auto& c : cases) {
        // The scroll is moved off zero before every change so that Scroll().x() == 0 proves the
        // zoom resets the horizontal scroll.
        ScrollTo({30, 30});
        Zoom(c.item);
        EXPECT_NEAR(window_->Layout().factor, c.factor(), 1e-9) << c.item.toStdString();
        EXPECT_EQ(Marked(), c.item);
        EXPECT_EQ(Child<QToolButton>("ZoomBtn")->text(), "Масштаб");
        EXPECT_EQ(Scroll().x(), 0) << c.item.toStdString();
        const std::vector<QRect>& rects = window_->Layout().pages;
        // Page rectangles are the page size times the factor, rounded; at 75% a page 800 wide
        // would become 600.
        EXPECT_EQ(rects[0].size(), QSize(qRound(page.width() * c.factor()), qRound(page.height() * c.factor())));
        // Pages whose top equals the first page's top make up the first row, so their count is the
        // number of pages per row.
        EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [&](const QRect& r) { return r.top() == rects[0].top(); }),
                  c.perRow)
            << c.item.toStdString();
        if (c.perRow == 1) {
            // QRect::bottom() is top+height-1, so the -1 measures the true gap: 10 pixels between
            // rows.
            EXPECT_EQ(rects[1].top() - rects[0].bottom() - 1, 10) << c.item.toStdString();
        } else {
            EXPECT_EQ(rects[1].left() - rects[0].right() - 1, 10) << c.item.toStdString();
        }
    }

    // The whole page refits when the area changes size; a scroll bar with nothing to scroll is off.
    Zoom("Страница целиком");
    // The window leaves the maximized state so that resize can change the area.
    window_->setWindowState(Qt::WindowNoState);
    window_->resize(500, 400);
    // Processing events lets the resize and refit happen before the layout is read.
    QTest::qWait(0);
    EXPECT_NEAR(window_->Layout().factor, (Area().height() - 20) / page.height(), 1e-9);
    EXPECT_FALSE(Child<QScrollBar>("HScrollBar")->isEnabled());
    EXPECT_TRUE(Child<QScrollBar>("VScrollBar")->isEnabled());
    // The vertical maximum lets the last page's bottom edge plus a 10-pixel margin reach the
    // bottom of the area.
    EXPECT_EQ(Child<QScrollBar>("VScrollBar")->maximum(),
              window_->Layout().pages.back().bottom() + 1 - Area().height() + 10);
}

TEST_F(PreviewTest, ZoomMenuOpensFromTheButtonSpaceAndRightButton)
{
    Open(Pages(1));
    const QToolButton* zoom = Child<QToolButton>("ZoomBtn");
    PageView* area = Child<PageView>("PageArea");
    // The menu from the button or the space key opens at the button's bottom-left corner, in
    // screen coordinates.
    const QPoint below = zoom->mapToGlobal(QPoint(0, zoom->height()));
    const struct {
        std::function<void()> open;
        QPoint at;
    } ways[] = {
        {[&] { Click("ZoomBtn"); }, below},
        {[&] { Key(Qt::Key_Space); }, below},
        {[&] { QTest::mouseClick(area, Qt::RightButton, {}, QPoint(200, 150)); }, area->mapToGlobal(QPoint(200, 150))},
    };
    for (const auto& way : ways) {
        way.open();
        EXPECT_TRUE(ZoomMenu()->isVisible());
        EXPECT_EQ(ZoomMenu()->pos(), way.at);
        ZoomMenu()->hide();
    }
}

TEST_F(PreviewTest, KeysScrollAndOnlyTheListedOnesAct)
{
    Open(Pages(2));
    Zoom("200%");
    // At 200% both scroll bars have room, so each key's movement can be seen from a point away
    // from the edges.
    ScrollTo({100, 600});
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPoint to;
    } cases[] = {
        {Qt::Key_Down, {}, {100, 610}},     {Qt::Key_Up, {}, {100, 600}},
        {Qt::Key_PageDown, {}, {100, 800}}, {Qt::Key_PageUp, {}, {100, 600}},
        {Qt::Key_Right, {}, {110, 600}},    {Qt::Key_Left, {}, {100, 600}},
        {Qt::Key_Home, {}, {100, 600}},     {Qt::Key_End, {}, {100, 600}},
        {Qt::Key_A, {}, {100, 600}},        {Qt::Key_Home, Qt::ControlModifier, {100, 0}},
    };
    for (const auto& c : cases) {
        Key(c.key, c.modifiers);
        EXPECT_EQ(Scroll(), c.to) << "key " << c.key << " modifiers " << c.modifiers;
    }
    // Dragging with the left button moves the view with the pointer.
    PageView* area = Child<PageView>("PageArea");
    ScrollTo({100, 600});
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(300, 300));
    // The move is sent by hand so that its buttons include the held left button.
    QMouseEvent move(QEvent::MouseMove, QPointF(280, 250), area->mapToGlobal(QPointF(280, 250)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(280, 250));
    // The pointer moved by (-20, -50), so the view scrolls by (+20, +50): from (100, 600) to (120,
    // 650).
    EXPECT_EQ(Scroll(), QPoint(120, 650));

    Key(Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
    // Escape closes the window with the Rejected result.
    EXPECT_EQ(window_->result(), QDialog::Rejected);
}

TEST_F(PreviewTest, FindsTextWithOrWithoutCaseAndGoesOnWithF3)
{
    PreviewWindow& window = Open(Pages(2));
    const auto search = [&](const QString& text, bool caseSensitive, bool fromStart) {
        test::ModalAnswerer answerer;
        answerer.Then([=](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Поиск");
            dialog->findChild<QLineEdit*>("FindText")->setText(text);
            dialog->findChild<QCheckBox*>("CaseSensitive")->setChecked(caseSensitive);
            dialog->findChild<QRadioButton*>(fromStart ? "FromStart" : "Continue")->setChecked(true);
            test::Press("ОК")(dialog);
        });
        Key(Qt::Key_F, Qt::ControlModifier);
    };
    const auto found = [&]() -> QString {
        // "page:text" is built from the hit's DrawnText item, so page index 0 with "Опись" gives
        // "1:Опись"; std::get throws if the item is not text.
        if (!window.LastHit())
            return "none";
        const TextHit hit = *window.LastHit();
        const auto& text =
            std::get<DrawnText>(window.Report().pages[std::size_t(hit.at.page)].items[std::size_t(hit.at.item)]);
        return QString("%1:%2").arg(hit.at.page + 1).arg(text.text.mid(hit.at.character, hit.length));
    };

    search("опись", true, true);
    // Case-sensitive lowercase "опись" does not match the page's capitalised "Опись".
    EXPECT_EQ(found(), "none");
    search("опись", false, true);
    EXPECT_EQ(found(), "1:Опись");

    // The found text is shown inverted: its white ground turns black.
    TextMeasurer measurer;
    // The hit's rectangle on the page is mapped into view coordinates, in the same space as the
    // grabbed image.
    const QRect shown =
        Child<PageView>("PageArea")->MapFromPage(0, HitRectangle(window.Report(), *window.LastHit(), measurer));
    const QImage grabbed = Child<PageView>("PageArea")->grab().toImage();
    int dark = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x)
            dark += qGray(grabbed.pixel(x, y)) < 128;
    // Pixels with gray below 128 count as dark; more than half of the box must be dark.
    EXPECT_GT(dark, shown.width() * shown.height() / 2);

    // Two hits per page across two pages, then a fifth step: with no further hit, F3 stays on the
    // last one.
    const char* hits[] = {"1:Подпись", "1:Подпись", "2:Подпись", "2:Подпись", "2:Подпись"};
    search("подпись", false, true);
    std::vector<TextHit> seen;
    for (const char* hit : hits) {
        EXPECT_EQ(found(), hit);
        // hit[0] is the digit of the page, so the label must follow the hit to its page.
        EXPECT_EQ(PageLabel(), QString("Стр. %1/2").arg(hit[0]));
        seen.push_back(*window.LastHit());
        Key(Qt::Key_F3);
    }
    EXPECT_NE(seen[0], seen[1]);  // the two signature labels of a page
    EXPECT_EQ(seen[3], seen[4]);  // no further hit: nothing changes
    // "Continue" from another page starts at that page.
    Click("frTBButton3");
    search("Подпись", true, false);
    EXPECT_EQ(found(), "1:Подпись");
}

// A search that finds nothing says so in the status strip and takes the old hit's inversion
// away; the next hit takes the note away.
TEST_F(PreviewTest, ASearchThatFindsNothingSaysSoAndClearsTheOldHit)
{
    PreviewWindow& window = Open(Pages(1));
    const auto search = [&](const QString& text) {
        test::ModalAnswerer answerer;
        answerer.Then([=](QWidget* dialog) {
            dialog->findChild<QLineEdit*>("FindText")->setText(text);
            test::Press("ОК")(dialog);
        });
        Key(Qt::Key_F, Qt::ControlModifier);
    };
    // The share of dark pixels inside `shown`, from 0 to 1.
    const auto darkShare = [&](const QRect& shown) {
        const QImage grabbed = Child<PageView>("PageArea")->grab().toImage();
        int dark = 0;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                dark += qGray(grabbed.pixel(x, y)) < 128;
        return double(dark) / (shown.width() * shown.height());
    };
    const QLabel* note = Child<QLabel>("SearchNote");
    search("опись");
    ASSERT_TRUE(window.LastHit());
    EXPECT_FALSE(note->isVisible());
    TextMeasurer measurer;
    const QRect shown =
        Child<PageView>("PageArea")->MapFromPage(0, HitRectangle(window.Report(), *window.LastHit(), measurer));
    EXPECT_GT(darkShare(shown), 0.5);

    search("нет такого текста");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "«нет такого текста» не найдено");
    // The old hit's box is no longer inverted, so less than half of it stays dark.
    EXPECT_LT(darkShare(shown), 0.5);

    search("опись");
    EXPECT_FALSE(note->isVisible());
    // A new hit hides the note and inverts the box again.
    EXPECT_GT(darkShare(shown), 0.5);
}

// The inverted box lies exactly over the found letters, at the start and at the end of a
// long line, at every zoom: the letters are painted where the layout measured them.
TEST_F(PreviewTest, FoundTextIsInvertedExactlyOverItsLetters)
{
    PreviewWindow& window = Open(Pages(1));
    PageView* view = Child<PageView>("PageArea");
    // A looser gray threshold of 160 also counts anti-aliased edges of letters as ink.
    const auto dark = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    for (const char* zoom : {"100%", "По ширине страницы", "200%", "150%", "75%", "50%"}) {
        Zoom(zoom);
        const struct {
            const char* text;
            bool endsLine;  // else it starts one
        } hits[] = {{"Всего", false},
                    {"стипендии", true},
                    {"Наименование организации", false},
                    {"(итого по пачке документов)", true}};
        for (const auto& hit : hits) {
            SCOPED_TRACE(std::string(zoom) + " " + hit.text);
            Search(QString::fromUtf8(hit.text));
            ASSERT_TRUE(window.LastHit());
            TextMeasurer measurer;
            const QRect box = view->MapFromPage(0, HitRectangle(window.Report(), *window.LastHit(), measurer));
            const QImage marked = view->grab().toImage();
            // Removing the highlight leaves two images that differ only by the inversion.
            view->SetHighlight(std::nullopt);
            const QImage clean = view->grab().toImage();
            ASSERT_TRUE(QRect(QPoint(0, 0), clean.size()).contains(box));

            // The inverted pixels are the box.
            QRect inverted;
            // The bounding rectangle of all pixels that changed, built by uniting one-pixel
            // rectangles.
            for (int y = 0; y < clean.height(); ++y)
                for (int x = 0; x < clean.width(); ++x)
                    if (marked.pixel(x, y) != clean.pixel(x, y))
                        inverted |= QRect(x, y, 1, 1);
            EXPECT_EQ(inverted, box);

            // The letters' ink near the box: columns of the box's rows with ink, rules and
            // frames (rows or columns dark from end to end) left out.
            const int reach = 20;
            // Ink is looked for up to 20 pixels beyond each side of the box, clamped to the image.
            const int from = std::max(0, box.left() - reach), to = std::min(clean.width() - 1, box.right() + reach);
            std::vector<int> rows;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                int inked = 0;
                for (int x = from; x <= to; ++x)
                    inked += dark(clean, x, y);
                // A row dark across more than half of the range is a rule, not letters, and is
                // left out.
                if (inked < (to - from + 1) / 2)
                    rows.push_back(y);
            }
            int inkLeft = INT_MAX, inkRight = INT_MIN;
            for (int x = from; x <= to; ++x) {
                int inked = 0;
                for (int y : rows)
                    inked += dark(clean, x, y);
                // A column dark in some kept rows but not all is letter ink; a column dark in
                // every row is a frame.
                if (inked > 0 && inked < int(rows.size())) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
            // The box rounds out to whole pixels; a side bearing grows with the zoom.
            if (hit.endsLine)
                EXPECT_NEAR(inkRight, box.right(), 2 + window.Layout().factor);
            else
                EXPECT_NEAR(inkLeft, box.left(), 2 + window.Layout().factor);
        }
    }
}

// Each warning whole, on lines of its own, neither cut in the status strip nor squeezing its
// scroll bar.
TEST_F(PreviewTest, BuildWarningsShowWholeAboveTheStatusStripUntilOtherPagesAreOpened)
{
    PreviewWindow& window = Open(Pages(1));
    QLabel* status = Child<QLabel>("WarningLabel");
    EXPECT_FALSE(status->isVisible());
    // Processing events first lets the layout settle before the reference geometry is taken.
    QApplication::processEvents();
    const QRect pageLabel = Child<QLabel>("PageLabel")->geometry();
    const int scrollBarWidth = Child<QScrollBar>("HScrollBar")->width();

    // The form's caption where the template gives one, the object's name otherwise.
    window.ShowWarnings({{"Memo398", "Очень длинная фамилия", "Расшифровка подписи исполнителя"},
                         {"Memo264", "Очень длинное имя", {}}});
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().startsWith("Предупреждение: "));
    for (const char* part :
         {"Расшифровка подписи исполнителя", "Очень длинная фамилия", "объект Memo264", "Очень длинное имя"})
        EXPECT_TRUE(status->toolTip().contains(part)) << part;
    QApplication::processEvents();
    EXPECT_EQ(Child<QLabel>("PageLabel")->geometry().size(), pageLabel.size());  // the page label keeps its size
    EXPECT_EQ(Child<QScrollBar>("HScrollBar")->width(), scrollBarWidth);
    const QStringList lines = status->text().split(QLatin1Char('\n'));
    // One line for each of the two warnings.
    ASSERT_EQ(lines.size(), 2);
    for (const char* part : {"Расшифровка подписи исполнителя", "Очень длинная фамилия"})
        EXPECT_TRUE(lines[0].contains(part)) << part;
    for (const char* part : {"объект Memo264", "Очень длинное имя"})
        EXPECT_TRUE(lines[1].contains(part)) << part;
    EXPECT_TRUE(status->wordWrap());
    // The label is at least as tall as its wrapped text needs at its width.
    EXPECT_GE(status->height(), status->heightForWidth(status->width()));

    // Pages opened from a file are not the build's: the note goes.
    const QString saved = QString::fromStdString(folder_.Path() + "saved.frp");
    // Saving and reopening replaces the pages with ones read from a file.
    window.SavePreparedReportFile(saved);
    window.OpenPreparedReportFile(saved);
    EXPECT_FALSE(status->isVisible());
}

TEST_F(PreviewTest, SecondPreviewOpensAtTheZoomAndScrollOfTheFirst)
{
    Open(Pages(2));
    EXPECT_EQ(Marked(), "100%");
    Zoom("150%");
    ScrollTo({40, 300});
    // On close, the zoom and the scroll are kept in settings_, which the next Open passes to the
    // new window.
    window_->close();

    Open(Pages(2));
    EXPECT_EQ(Marked(), "150%");
    EXPECT_EQ(window_->Layout().factor, 1.5);
    EXPECT_EQ(Scroll(), QPoint(40, 300));

    Zoom("Две страницы");
    window_->close();
    Open(Pages(2));
    EXPECT_EQ(Marked(), "Две страницы");
    // The two-page factor is worked out again for the new window's area, not copied from the
    // first.
    EXPECT_NEAR(window_->Layout().factor, (Area().width() - 30) / (2 * window_->Report().pages[0].size.width()), 1e-9);
}

TEST_F(PreviewTest, EditorWithoutKravelReportsAndStaysOpen)
{
    Open(Pages(1));
    test::ModalAnswerer answerer;
    answerer.Then(test::Press("OK"));
    Click("frTBButton7");
    ASSERT_EQ(answerer.Seen().size(), 1u);
    // The editor cannot be started, so an error box is shown and answered, and the window stays
    // open.
    EXPECT_EQ(answerer.Seen()[0].text, "Ошибка вызова DOS сеанса");
    // Why, in the same box at once: the editor is not there.
    EXPECT_TRUE(answerer.Seen()[0].informative.contains(QStringLiteral("не запускается: такого файла нет.")))
        << answerer.Seen()[0].informative.toStdString();
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(PreviewTest, PrintWithoutPrinterOffersAPdfInstead)
{
    if (PrinterInstalled())
        GTEST_SKIP() << "a printer is installed";
    Open(Pages(1));
    test::ModalAnswerer answerer;
    // Two answers: one for the toolbar button and one for Ctrl+P, each refusing the PDF.
    answerer.Then(test::Press("&Нет")).Then(test::Press("&Нет"));
    Click("frTBButton1");
    Key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(answerer.Seen().size(), 2u);
    for (const test::SeenModal& seen : answerer.Seen()) {
        EXPECT_EQ(seen.caption, "Подтверждение");
        EXPECT_EQ(seen.text, "Принтер не установлен. Сохранить опись в файл PDF?");
    }
    EXPECT_TRUE(window_->isVisible());
}

TEST_F(PreviewTest, ActivationMaximizesAndSetsTheHelpFile)
{
    SetHelpFile("tovrin.hlp");
    Open(Pages(1));
    // While the preview is active, its own help file is set.
    EXPECT_EQ(HelpFile(), "FRuser.hlp");
    Click("frTBButton2");
    // After the help button, the help file reads empty.
    EXPECT_EQ(HelpFile(), "");

    // The window leaves the maximized state so that the later check proves activation maximizes it
    // again.
    window_->setWindowState(Qt::WindowNoState);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // When another window becomes active, the help file set before opening comes back.
    EXPECT_EQ(HelpFile(), "tovrin.hlp");
    EXPECT_FALSE(window_->isMaximized());

    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_EQ(HelpFile(), "FRuser.hlp");
    // Activation also gives the page area keyboard focus.
    EXPECT_TRUE(Child<PageView>("PageArea")->hasFocus());

    Click("ExitBtn");
    EXPECT_FALSE(window_->isVisible());
}

// "Две страницы" keeps room for two pages in a row: a page alone in its row stays at the left.
TEST_F(PreviewTest, TwoPagesPutsASinglePageAtTheLeftAsItDoesTwo)
{
    for (int count : {1, 2, 3}) {
        Open(Pages(count));
        Zoom("Две страницы");
        const std::vector<QRect>& rects = window_->Layout().pages;
        // The first page is always at the 10-pixel left margin.
        EXPECT_EQ(rects.front().left(), 10) << count;
        // With an odd count the last page sits alone at the left; with an even count it follows
        // the first after a 10-pixel gap, right()+1+10.
        EXPECT_EQ(rects.back().left(), count % 2 == 1 ? 10 : rects.front().right() + 11) << count;
    }
}

// The print button's picture is a printer: the desktop's icon where there is one, else one of
// the program's own, never a generic file.
TEST_F(PreviewTest, ThePrintButtonShowsAPrinter)
{
    Open(Pages(1));
    const QIcon icon = Child<QToolButton>("frTBButton1")->icon();
    ASSERT_FALSE(icon.isNull());
    const QImage shown = icon.pixmap(16, 16).toImage();
    EXPECT_FALSE(shown.isNull());
    // With a theme printer icon, only a non-null picture is required.
    if (QIcon::hasThemeIcon(QStringLiteral("document-print")))
        return;
    // Without a theme icon, the picture must differ from the style's generic file icon.
    const QImage file = window_->style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16).toImage();
    EXPECT_NE(shown.convertToFormat(QImage::Format_ARGB32), file.convertToFormat(QImage::Format_ARGB32));
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            drawn += qAlpha(shown.pixel(x, y)) > 0;
    // More than a quarter of the 16×16 pixels must be drawn, so that the icon is not almost empty.
    EXPECT_GT(drawn, shown.width() * shown.height() / 4);
}

// Where the find dialog was, the page area is painted afresh once it closes, whatever the
// search found (here: nothing, or the dialog cancelled).
TEST_F(PreviewTest, ThePageAreaIsPaintedAfreshWhenTheFindDialogCloses)
{
    Open(Pages(1));
    PageView* view = Child<PageView>("PageArea");
    // Pending paints are flushed so that only paints after the dialog are counted.
    QCoreApplication::processEvents();
    struct PaintCounter : QObject {
        int whole = 0;
        QSize size;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Only paint events covering the whole view, at the size taken before filtering began,
            // are counted.
            if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->rect() == QRect(QPoint(), size))
                ++whole;
            // Returning false lets every event through to the view unchanged.
            return false;
        }
    } counter;
    counter.size = view->size();
    view->installEventFilter(&counter);
    // Both a finished search that finds nothing and a cancelled dialog must repaint.
    for (const char* answer : {"ОК", "Отмена"}) {
        counter.whole = 0;
        test::ModalAnswerer answerer;
        answerer.Then([=](QWidget* dialog) {
            dialog->findChild<QLineEdit*>("FindText")->setText("нет такого текста");
            test::Press(QString::fromUtf8(answer))(dialog);
        });
        Key(Qt::Key_F, Qt::ControlModifier);
        // Processing events delivers the repaint queued when the dialog closed.
        QCoreApplication::processEvents();
        EXPECT_GE(counter.whole, 1) << answer;
    }
    // The filter is removed before the stack-allocated counter goes out of scope.
    view->removeEventFilter(&counter);
}

TEST(PageLayoutTest, AnAreaSmallerThanItsMarginsStillGivesPositivePages)
{
    for (ZoomMode mode : {ZoomMode::PageWidth, ZoomMode::WholePage, ZoomMode::TwoPages}) {
        // The 12×8 area is smaller than the 20-pixel margins, so area minus margins is negative,
        // yet each mode must give a positive factor and a non-empty page.
        const PageLayout layout = LayOutPages({QSizeF(757, 1071)}, QSize(12, 8), mode, 1.0, 0);
        EXPECT_GT(layout.factor, 0) << int(mode);
        EXPECT_FALSE(layout.pages.at(0).isEmpty()) << int(mode);
    }
}

}  // namespace
}  // namespace tovrin::preview
