// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "user_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velt {

namespace {

// Where the build embeds the .qm files (CMakeLists.txt, RESOURCE_PREFIX).
const QString TranslationsResource = QStringLiteral(":/velt/i18n");

// "de-DE" and "de_DE" both as "de_DE"; the translation files are named that way.
QString fileLanguage(const QString &language)
{
    return QString(language).replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The language itself and, after it, its language without country ("de_AT", then "de").
QStringList withoutCountries(const QStringList &languages)
{
    QStringList names;
    for (const QString &language : languages) {
        const QString name = fileLanguage(language);
        for (const QString &candidate : {name, name.section(QLatin1Char('_'), 0, 0)}) {
            if (!candidate.isEmpty() && !names.contains(candidate))
                names << candidate;
        }
    }
    return names;
}

bool installed(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

QStringList UiLanguages()
{
    return QLocale::system().uiLanguages();
}

QString InstallTranslations(const QStringList &languages)
{
    // English is what the code says, but for its plural forms ("1 page", "2 pages"), which
    // velt_en holds.
    const auto english = [] {
        installed(QStringLiteral("velt_en"), TranslationsResource);
        return QString();
    };
    for (const QString &language : withoutCountries(languages)) {
        // A later language in the list must not win over English.
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return english();
        if (installed(QStringLiteral("velt_") + language, TranslationsResource)) {
            installed(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return language;
        }
    }
    return english();
}

QStringList LanguageFolders(const QStringList &folders, const QStringList &languages)
{
    QStringList result;
    for (const QString &folder : folders) {
        for (const QString &language : withoutCountries(languages)) {
            if (language == QLatin1String("en") || language == QLatin1String("C"))
                break;
            result << QDir(folder).filePath(language);
        }
        result << folder;
    }
    return result;
}

}  // namespace velt
