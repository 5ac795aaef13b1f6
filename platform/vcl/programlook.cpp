#include "platform/vcl/programlook.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

#include <cstring>

namespace Vcl {
namespace {

// The toolkit's Polish translation calls saving "Zachowaj"; Polish desktop programs, and so
// the users of this one, say "Zapisz". These few texts of the toolkit's own dialogs and
// standard buttons are answered here before the translation is asked.
class TSaveWordTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Only the toolkit's own classes: the programs look their texts up elsewhere.
        if (!context || !sourceText || context[0] != 'Q')
            return {};
        static const struct {
            const char* Source;
            const char16_t* Polish;
        } kWords[] = {
            {"&Save", u"&Zapisz"},
            {"Save", u"Zapisz"},
            {"Save As", u"Zapisz jako"},
            {"Save All", u"Zapisz wszystko"},
        };
        for (const auto& word : kWords)
            if (std::strcmp(sourceText, word.Source) == 0)
                return QString::fromUtf16(word.Polish);
        return {};
    }
};

} // namespace

QTranslator* LoadToolkitTranslation()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    // Installed last, so asked first; it goes with the translation it amends.
    QCoreApplication::installTranslator(new TSaveWordTranslator(translator));
    return translator;
}

void SetProgramIcon(const QByteArray& picture)
{
    QPixmap pixmap;
    if (pixmap.loadFromData(picture, "PNG"))
        QApplication::setWindowIcon(QIcon(pixmap));
}

} // namespace Vcl
