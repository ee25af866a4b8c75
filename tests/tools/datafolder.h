#pragma once

#include "fixturefolder.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// The data files of a folder with nothing wrong in it: one person in each group.
QMap<QString, QByteArray> cleanDataFiles();

// A data-file row of a person with a name and, if given, an image name.
QByteArray personRow(const QString &name, const QString &imageName = {});
