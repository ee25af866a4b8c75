// Arbitrary bytes as the settings file: a colour, when there is one, must be a real colour and
// must come back unchanged from the line the program writes for it.

#include "check.h"

#include "browser/settingsfile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace taldoreth;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<int> colour =
            parseColourSetting(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!colour)
        return 0;
    FUZZ_CHECK(*colour >= 0 && *colour <= maximumColourNumber);
    FUZZ_CHECK(parseColourSetting(QByteArray::number(*colour) + "\r\n") == colour);
    return 0;
}
