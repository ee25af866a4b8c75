#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace taldoreth {

// The tools write UTF-8 whatever the locale says: their messages are Japanese by default.
inline void printUtf8(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

} // namespace taldoreth
