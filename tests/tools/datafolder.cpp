#include "datafolder.h"

using taldoreth::Field;

QByteArray personRow(const QString &name, const QString &imageName)
{
    using enum taldoreth::Field;
    return encodeRow(person(name, { { gazo, imageName } }));
}

QMap<QString, QByteArray> cleanDataFiles()
{
    return { { "ao.csv", personRow("アキレウス") }, { "ks.csv", personRow("カエサル") },
             { "tn.csv", personRow("タレス") }, { "hbp.csv", personRow("ホメロス") },
             { "mw.csv", personRow("マルクス") } };
}
