// Every catalogue in translations/: finished, and each translation keeps what
// the program relies on (placeholders, plural forms, mnemonics, the spacing
// the command line's columns need).
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace {

// One message, filled in step by step as its elements come by. `forms` holds a single text, or one
// text for each plural form when `numerus` is set.
struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type; // of the translation: unfinished, vanished, obsolete or empty
    QStringList forms;
};

// Goes through the XML once and returns the messages in file order. `language` is set only when
// the root element is met. A file that cannot be opened or parsed fails the test but still returns
// what was read so far.
std::vector<Message> readCatalogue(const QString &path, QString &language)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            // The name stands before the messages of its context, so it is remembered here and
            // copied into each message that follows.
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({context, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {}});
        } else if (name == u"source" && !messages.empty()) {
            // The text belongs to the message begun last; the check for an empty list keeps back()
            // valid in a malformed file.
            messages.back().source = xml.readElementText();
        } else if (name == u"translation" && !messages.empty()) {
            Message &m = messages.back();
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // The texts of a plural message sit in child elements, which readElementText would
            // report as an error. The loop goes on instead and collects them one by one.
            if (!m.numerus)
                m.forms << xml.readElementText();
        } else if (name == u"numerusform" && !messages.empty()) {
            messages.back().forms << xml.readElementText();
        }
    }
    // A parse error also makes atEnd() true and ends the loop, so it has to be told apart from a
    // proper end here.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

std::set<QString> placeholders(const QString &text)
{
    // A set, so neither order nor repetition counts: "%2 of %1, %1" gives %1 and %2, and a
    // translation may rearrange them.
    std::set<QString> found;
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
        found.insert(m.captured(0));
    return found;
}

// Qt shows "&&" as a plain ampersand, so those pairs go first: "Save && &Quit" has one mnemonic.
// The text is taken by value because remove() changes it.
qsizetype mnemonics(QString text) { return text.remove(QStringLiteral("&&")).count(QLatin1Char('&')); }

// The white space before and after the text, with a bar between so that the two ends cannot be
// confused: " a" gives " |" and "a " gives "| ".
QString edges(const QString &text)
{
    static const QRegularExpression head(QStringLiteral("^\\s*")), tail(QStringLiteral("\\s*$"));
    return head.match(text).captured(0) + QLatin1Char('|') + tail.match(text).captured(0);
}

int pluralForms(const QString &language)
{
    // Qt's plural rules: Japanese has one form, the others two.
    return language.startsWith(QLatin1String("ja")) ? 1 : 2;
}

TEST(Catalogues, EveryTranslationIsFinishedAndKeepsPlaceholdersFormsAndMnemonics)
{
    const QStringList files = QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({QStringLiteral("cartolo_*.ts")});
    // The count is exact, so a new catalogue needs this number changed; it also catches a wrong
    // folder, for which the loop would check nothing.
    ASSERT_EQ(files.size(), 6) << files.join(QLatin1Char(' ')).toStdString();
    for (const QString &file : files) {
        QString language;
        const std::vector<Message> messages = readCatalogue(QStringLiteral(TRANSLATIONS_DIR "/") + file, language);
        EXPECT_EQ(QStringLiteral("cartolo_") + language + QStringLiteral(".ts"), file);
        // A catalogue that yields hardly any messages would otherwise pass, as the checks below
        // run once per message.
        EXPECT_GT(messages.size(), 100u) << file.toStdString();
        for (const Message &m : messages) {
            const std::string where = file.toStdString() + " " + m.context.toStdString() + ": " + m.source.toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_EQ(m.forms.size(), m.numerus ? pluralForms(language) : 1) << where;
            // Each plural form must show the number, so %n is wanted there even where the source
            // leaves it out.
            std::set<QString> wanted = placeholders(m.source);
            if (m.numerus)
                wanted.insert(QStringLiteral("%n"));
            for (const QString &form : m.forms) {
                const std::string got = where + " -> " + form.toStdString();
                EXPECT_FALSE(form.isEmpty()) << where;
                EXPECT_EQ(placeholders(form), wanted) << got;
                EXPECT_EQ(mnemonics(form), mnemonics(m.source)) << got;
                EXPECT_EQ(edges(form), edges(m.source)) << got;
            }
        }
    }
}

} // namespace
