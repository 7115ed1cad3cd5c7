// Layout journals as a crash, a full disk or another program may leave them:
// reading never fails in any other way than refusing, and whatever reads
// writes back to a journal that reads to the same layout, so that a restored
// layout survives the next crash too.

#include "model/LayoutJournal.h"

#include <cstdint>

using namespace cartolo;

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto document = journal::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!document)
        return 0;
    const QByteArray written = journal::toJson(*document);
    const auto again = journal::fromJson(written);
    if (!again || journal::toJson(*again) != written)
        __builtin_trap();
    return 0;
}
