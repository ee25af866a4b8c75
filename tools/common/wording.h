#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QString>

#include <optional>

namespace taldoreth {

// The tools speak Japanese unless told --lang en.
inline QCommandLineOption languageOption()
{
    return QCommandLineOption(QStringLiteral("lang"),
                              QStringLiteral("Language of the messages: ja (default) or en."),
                              QStringLiteral("ja|en"), QStringLiteral("ja"));
}

// The language asked for on the command line; nothing for one the tools do not speak.
inline std::optional<QLocale::Language> chosenLanguage(const QCommandLineParser &parser)
{
    const QLocale::Language language = QLocale(parser.value(QStringLiteral("lang"))).language();
    if (language != QLocale::Japanese && language != QLocale::English)
        return std::nullopt;
    return language;
}

// Picks the wording of a message in the chosen language.
class Wording
{
public:
    explicit Wording(QLocale::Language language) : m_english(language == QLocale::English) { }

    QString pick(const QString &japanese, const QString &english) const
    {
        return m_english ? english : japanese;
    }

private:
    bool m_english;
};

} // namespace taldoreth
