// Checks the translation files against the texts the sources declare:
//   tessaly_translation_check DECLARED.ts LANGUAGE.ts...
// DECLARED.ts is what lupdate reads from the sources. Every declared text
// must have a finished translation in every language file, with as many
// plural forms as the language has where it holds a count, and with the same
// placeholders %1 ... %9 as the Japanese text. Prints each fault; exits 1 on any.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// One entry of a translation file. A plain message has a single text in forms; a message that
// holds a count has one for each numerusform element.
struct Message {
    bool numerus = false;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
    QStringList forms;
};

struct TsFile {
    QString language;
    // Only the first newline of a key separates context from source, so a context must not contain
    // one, while a source may.
    QMap<QString, Message> messages;  // by context + '\n' + source
};

// Fills file in one pass over the XML. On false the reason is already on stderr, and file may hold
// the entries read before the error.
bool Read(const QString& path, TsFile& file) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return false;
    }
    QXmlStreamReader xml(&in);
    QString context;
    QString source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The entry is stored at its end tag, once its source and translation are known. The
            // context stays in force for the messages that follow, until the next name element.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                file.messages.insert(context + QLatin1Char('\n') + source, message);
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            file.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh, or the forms of the previous message would be carried into this one.
            message = Message{};
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // With a count, the texts sit in child elements, which readElementText would report as
            // an error; the loop goes on to them instead.
            if (!message.numerus) {
                message.forms.append(xml.readElementText());
            }
        } else if (name == QLatin1String("numerusform")) {
            message.forms.append(xml.readElementText());
        }
    }
    // atEnd is also true after a parse error, so a broken file leaves the loop like a complete one
    // and is told apart only here.
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        return false;
    }
    return true;
}

// As a set, so order and repetition do not count: "%2 of %1, %1" and "%1: %2" both give %1 and %2.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

// How many plural forms a language writes: one in Chinese, two in the others.
qsizetype PluralForms(const QString& language) {
    // The prefix covers every regional variant, such as zh_CN and zh_TW. A file without a language
    // attribute counts as having two forms.
    return language.startsWith(QLatin1String("zh")) ? 1 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s DECLARED.ts LANGUAGE.ts...\n", argv[0]);
        return 2;
    }
    TsFile declared;
    // With nothing declared, an empty language file would pass, so an empty list is a failure too.
    if (!Read(arguments[1], declared) || declared.messages.isEmpty()) {
        std::fprintf(stderr, "%s: no declared texts\n", qPrintable(arguments[1]));
        return 1;
    }
    int faults = 0;
    // Prints one fault and counts it. The key is copied because replace changes its string in
    // place; context and source come out on one line, joined by " | ".
    const auto fault = [&faults](const QString& path, const QString& key, const char* what) {
        std::fprintf(stderr, "%s: %s: %s\n", qPrintable(path), what,
                     qPrintable(QString(key).replace(QLatin1Char('\n'), QLatin1String(" | "))));
        ++faults;
    };
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& path = arguments[i];
        TsFile file;
        // An unreadable file counts as one fault, and the remaining files are still checked.
        if (!Read(path, file)) {
            ++faults;
            continue;
        }
        for (auto text = declared.messages.cbegin(); text != declared.messages.cend(); ++text) {
            const auto found = file.messages.constFind(text.key());
            if (found == file.messages.cend()) {
                fault(path, text.key(), "missing");
                continue;
            }
            const Message& message = *found;
            if (!message.type.isEmpty()) {
                fault(path, text.key(), "not finished");
            }
            // The number of forms is compared only when both sides agree on having a count, so one
            // mistake is not reported twice.
            if (message.numerus != text->numerus) {
                fault(path, text.key(),
                      "plural forms where the text has none, or none where it has");
            } else if (message.numerus && message.forms.size() != PluralForms(file.language)) {
                fault(path, text.key(), "not as many plural forms as the language has");
            }
            // Takes everything after the first newline: the key "Dialog\nfirst\nsecond" gives
            // "first\nsecond".
            const QString source = text.key().section(QLatin1Char('\n'), 1);
            for (const QString& form : message.forms) {
                if (form.isEmpty()) {
                    fault(path, text.key(), "empty");
                } else if (Placeholders(form) != Placeholders(source)) {
                    fault(path, text.key(), "other placeholders than the text");
                }
            }
        }
        // The opposite direction: entries that the language file has and the sources do not.
        for (auto message = file.messages.cbegin(); message != file.messages.cend(); ++message) {
            if (!declared.messages.contains(message.key())) {
                fault(path, message.key(), "no longer declared by the sources");
            }
        }
    }
    return faults == 0 ? 0 : 1;
}
