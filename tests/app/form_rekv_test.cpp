/*
 * Tests the requisites dialog TFormRekv through its object names: EditINN, EditKPP, BitBtnOK and
 * LabelHint. The fixture builds and shows a fresh dialog for each test, and Type fills both boxes.
 * Tests then click OK, press Escape or close the window, and read Typed(), result() and
 * visibility. Two parameterized suites cover what OK stores (code page 1251, at most 255 bytes)
 * and the live hint text. One test shows that characters the file cannot hold bring up a modal
 * refusal, which ModalAnswerer dismisses.
 */
#include "app/form_rekv.h"
#include "record_text/text_encoding.h"
#include "tests/support/modal_answerer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tovrin {
namespace {

class FormRekvTest : public testing::Test {
protected:
    // The application object must exist before any widget is built. show() is needed so the focus
    // and visibility checks mean something.
    void SetUp() override
    {
        test::EnsureApplication();
        form = std::make_unique<TFormRekv>(nullptr);
        form->show();
    }

    // findChild returns nullptr when a name is missing, so renaming a box makes this helper crash
    // instead of failing cleanly.
    void Type(const QString& inn, const QString& kpp)
    {
        form->findChild<QLineEdit*>(QStringLiteral("EditINN"))->setText(inn);
        form->findChild<QLineEdit*>(QStringLiteral("EditKPP"))->setText(kpp);
    }

    QPushButton* Ok() const { return form->findChild<QPushButton*>(QStringLiteral("BitBtnOK")); }

    std::unique_ptr<TFormRekv> form;
};

// The expected focus chain is INN, then KPP, then OK, and Enter triggers OK because it is the
// default button.
TEST_F(FormRekvTest, OpensEmptyWithFocusOnTheInnAndOkAsDefault)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Заполните реквизиты"));
    EXPECT_EQ(form->focusWidget(), form->findChild<QLineEdit*>(QStringLiteral("EditINN")));
    EXPECT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("EditINN"))->text().isEmpty());
    EXPECT_TRUE(Ok()->isDefault());
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("EditINN"))->nextInFocusChain(),
              form->findChild<QLineEdit*>(QStringLiteral("EditKPP")));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("EditKPP"))->nextInFocusChain(), Ok());
}

struct TypedCase {
    std::string name;
    QString inn;
    QString kpp;
    // Bytes as stored, compared directly with Typed().Inn and Typed().Kpp.
    std::string storedInn;  // code page 1251
    std::string storedKpp;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedRequisitesTest : public FormRekvTest, public testing::WithParamInterface<TypedCase> { };

TEST_P(TypedRequisitesTest, OkStoresThemAsTypedInCodePage1251CutTo255Bytes)
{
    Type(GetParam().inn, GetParam().kpp);
    Ok()->click();
    EXPECT_EQ(form->Typed().Inn, GetParam().storedInn);
    EXPECT_EQ(form->Typed().Kpp, GetParam().storedKpp);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

// The stored text is not trimmed or filtered ("BlanksAndLettersKept"). In LongCut, 300 sevens come
// out as 255 bytes, and 256 letters U+0416, one byte each in 1251, come out as 255 letters.
INSTANTIATE_TEST_SUITE_P(Cases, TypedRequisitesTest,
                         testing::Values(TypedCase{"Digits", "7701234567", "770101001", "7701234567", "770101001"},
                                         TypedCase{"BlanksAndLettersKept", " 77 ab ", "", " 77 ab ", ""},
                                         TypedCase{"Cyrillic", "ИНН", "кпп", Utf8ToCp1251("ИНН"), Utf8ToCp1251("кпп")},
                                         TypedCase{"LongCut", QString(300, QLatin1Char('7')),
                                                   QString(256, QChar(0x0416)), std::string(255, '7'),
                                                   Utf8ToCp1251(QString(255, QChar(0x0416)).toStdString())}),
                         [](const auto& testCase) { return testCase.param.name; });

// Escape is sent to the widget that has focus, where a plain QDialog would reject. Here the dialog
// must stay open.
TEST_F(FormRekvTest, TheCloseBoxGivesNothingAndEscDoesNothing)
{
    Type(QStringLiteral("1"), QStringLiteral("2"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form->focusWidget(), &escape);
    EXPECT_TRUE(form->isVisible());

    // Closing the window does not accept the dialog, so Typed() stays empty even though "1" and
    // "2" were typed. Values are stored only by OK.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->Typed().Inn, "");
    EXPECT_EQ(form->Typed().Kpp, "");
}

struct HintCase {
    std::string name;
    QString inn;
    QString kpp;
    QString hint;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

// The hint lists INN before KPP, one line each, and is empty when both look right.
class RequisitesHintTest : public FormRekvTest, public testing::WithParamInterface<HintCase> { };

// Under the boxes, while typing: what cannot be right. OK still takes the values.
TEST_P(RequisitesHintTest, TellsWhatCannotBeRightWhileTyping)
{
    Type(GetParam().inn, GetParam().kpp);
    const auto* hint = form->findChild<QLabel*>(QStringLiteral("LabelHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), GetParam().hint);
    EXPECT_TRUE(hint->isVisible());
    // Inside the dialog, under the OK button, not over the designed controls.
    EXPECT_GE(hint->geometry().top(), Ok()->geometry().bottom());
    EXPECT_LE(hint->geometry().bottom(), form->height());
    // The hint only warns: with a hint showing, OK still accepts.
    Ok()->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

// 7707083893 is accepted, and changing its last digit to 4 makes the hint ask for 3. "7736AB001"
// passes as a KPP, but lowercase "ab" does not match the 1234AB567 shape.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequisitesHintTest,
    testing::Values(HintCase{"Sound", "7707083893", "773601001", ""},
                    HintCase{"Empty", "", "", "ИНН: не задан\nКПП: не задан"},
                    HintCase{"Zeros", "0", "0", "ИНН: «0» вместо ИНН\nКПП: «0» вместо КПП"},
                    HintCase{"CheckDigit", "7707083894", "7736AB001", "ИНН: последняя цифра должна быть 3"},
                    HintCase{"CheckDigits12", "500100732250", "773601001", "ИНН: последние цифры должны быть 59"},
                    HintCase{"Shapes", "77-07", "7736ab001",
                             "ИНН: нужно 10 или 12 цифр\nКПП: нужно 9 знаков вида 1234AB567"}),
    [](const auto& testCase) { return testCase.param.name; });

// What the file cannot hold is refused with its reason; the dialog stays open with the text.
TEST_F(FormRekvTest, WhatTheFileCannotHoldIsRefusedAndTheTypedTextStays)
{
    // Each INN gets its own answerer. The answer must be queued before the click, because the
    // refusal box is modal and blocks inside click().
    for (const QString& inn : {QStringLiteral("77,12"), QStringLiteral("77中12"), QStringLiteral("77№12")}) {
        SCOPED_TRACE(inn.toStdString());
        Type(inn, QStringLiteral("773601001"));
        test::ModalAnswerer answers;
        answers.Then(test::Press(QStringLiteral("OK")));
        Ok()->click();
        // Exactly one box appears for each refused INN. The dialog stays open with the typed text,
        // and nothing is stored.
        ASSERT_EQ(answers.Seen().size(), 1u);
        EXPECT_TRUE(answers.Seen()[0].text.startsWith(QStringLiteral("ИНН «") + inn + QStringLiteral("» содержит ")))
            << answers.Seen()[0].text.toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("EditINN"))->text(), inn);
        EXPECT_EQ(form->Typed().Inn, "");
    }
}

}  // namespace
}  // namespace tovrin
