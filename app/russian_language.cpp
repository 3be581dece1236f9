#include "app/russian_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tovrin {

namespace {

// Texts of Qt's file dialogs that Qt's Russian translation lacks: the kind of a folder and of
// a drive in the dialog's type column.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(sourceText, "Folder") == 0)
            return QStringLiteral("Папка");
        if (qstrcmp(sourceText, "Drive") == 0)
            return QStringLiteral("Диск");
        return {};
    }
};

}  // namespace

bool SpeakRussian()
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    const QString name = QStringLiteral("tovrin-qt-russian");
    if (QCoreApplication::instance()->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return true;
    // Asked after Qt's own translation, which is installed later.
    QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
    auto* texts = new QTranslator(QCoreApplication::instance());
    texts->setObjectName(name);
    if (!texts->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texts;
        return false;
    }
    QCoreApplication::installTranslator(texts);
    return true;
}

}  // namespace tovrin
