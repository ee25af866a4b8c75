#pragma once

#include "person_data/personrecord.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary working directory holding data files in code page 932 and portraits, made by a
// test. While it lives it is the process's working directory, as the program expects.
class FixtureFolder
{
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder &) = delete;
    FixtureFolder &operator=(const FixtureFolder &) = delete;

    QString path() const { return m_directory.path(); }
    QString filePath(const QString &name) const;

    // Writes rows of items as a data file: code page 932, CR LF, items with commas or quotes
    // quoted. A row may hold fewer than 17 items.
    void writeRows(const QString &fileName, const QList<QStringList> &rows);
    void writeBytes(const QString &fileName, const QByteArray &bytes);
    QByteArray readBytes(const QString &fileName) const;

    // A small single-coloured portrait ga/<imageName>.jpg (any folder inside ga is created).
    void writePortrait(const QString &imageName, const QColor &colour);

private:
    QTemporaryDir m_directory;
    QString m_previousDirectory;
};

// A row of 17 items: the name, then the given fields, the rest empty.
QStringList person(
    const QString &name, const QList<std::pair<taldoreth::Field, QString>> &fields = {});

// Encodes a data-file row as the writer above does; for tests that build bytes by hand.
QByteArray encodeRow(const QStringList &items);

// `count` rows named by `nameOf(i)` for i from 1, as a data file.
QList<QStringList> numberedRows(int count, const std::function<QString(int)> &nameOf);
