#include "app/form_rekv.h"
#include "conversion/conversion_job.h"
#include "record_text/text_encoding.h"
#include "tests/support/modal_answerer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tovrin {
namespace {

class FormRekvTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        job.ManualInn = "old inn";
        job.ManualKpp = "old kpp";
        form = std::make_unique<TFormRekv>(job, nullptr);
        form->show();
    }

    void Type(const QString& inn, const QString& kpp)
    {
        form->findChild<QLineEdit*>(QStringLiteral("EditINN"))->setText(inn);
        form->findChild<QLineEdit*>(QStringLiteral("EditKPP"))->setText(kpp);
    }

    QPushButton* Ok() const { return form->findChild<QPushButton*>(QStringLiteral("BitBtnOK")); }

    ConversionJob job;
    std::unique_ptr<TFormRekv> form;
};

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
    std::string storedInn;  // code page 1251
    std::string storedKpp;
};

class TypedRequisitesTest : public FormRekvTest, public testing::WithParamInterface<TypedCase> { };

TEST_P(TypedRequisitesTest, OkStoresThemAsTypedInCodePage1251CutTo255Bytes)
{
    Type(GetParam().inn, GetParam().kpp);
    Ok()->click();
    EXPECT_EQ(job.ManualInn, GetParam().storedInn);
    EXPECT_EQ(job.ManualKpp, GetParam().storedKpp);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedRequisitesTest,
                         testing::Values(TypedCase{"Digits", "7701234567", "770101001", "7701234567", "770101001"},
                                         TypedCase{"BlanksAndLettersKept", " 77 ab ", "", " 77 ab ", ""},
                                         TypedCase{"Cyrillic", "ИНН", "кпп", Utf8ToCp1251("ИНН"), Utf8ToCp1251("кпп")},
                                         TypedCase{"LongCut", QString(300, QLatin1Char('7')),
                                                   QString(256, QChar(0x0416)), std::string(255, '7'),
                                                   Utf8ToCp1251(QString(255, QChar(0x0416)).toStdString())}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(FormRekvTest, TheCloseBoxKeepsTheOldValuesAndEscDoesNothing)
{
    Type(QStringLiteral("1"), QStringLiteral("2"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form->focusWidget(), &escape);
    EXPECT_TRUE(form->isVisible());

    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(job.ManualInn, "old inn");
    EXPECT_EQ(job.ManualKpp, "old kpp");
}

}  // namespace
}  // namespace tovrin
