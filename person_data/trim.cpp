#include "trim.h"

namespace taldoreth {
namespace {

bool isTrimmedSpace(QChar character)
{
    return character == u' ' || character == u'\u3000';
}

} // namespace

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text[begin]))
        ++begin;
    while (end > begin && isTrimmedSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString trimmed(QStringView text)
{
    return trimmedView(text).toString();
}

} // namespace taldoreth
