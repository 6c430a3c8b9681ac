// Arbitrary bytes as a drawable file (and, after a NUL byte, as a ripple's
// companion shape). Besides crashes, hangs and runaway memory, it checks that
// what opens exports to a file that opens again into a design exporting the
// same bytes, with nothing more to change. The file is opened knowing no
// colour resource; its export is opened with the colours the export would
// write to the colors files.
#include "design/colour_names.h"
#include "design/colour_resolver.h"
#include "design/drawable_document.h"
#include "design/drawable_import.h"

#include <cstdint>
#include <cstdlib>
#include <variant>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Exported {
    QString main;
    QString companion;
};

Exported Export(const AnyDesign& design)
{
    if (const auto* d = std::get_if<BackgroundDesign>(&design))
        return {BackgroundDocument(*d), {}};
    if (const auto* d = std::get_if<ClickDesign>(&design))
        return {ClickDocument(*d), {}};
    const RippleDocuments documents = RippleDocumentsFor(std::get<RippleDesign>(design), QStringLiteral("fuzz"));
    return {documents.ripple, documents.shape};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray main = split < 0 ? bytes : bytes.first(split);
    const QByteArray companion = split < 0 ? QByteArray() : bytes.sliced(split + 1);
    const ImportResult first = ImportDrawable(main, companion);
    Check(first.refused != first.refusal.isEmpty());
    if (first.refused)
        return 0;
    const Exported exported = Export(first.imported.design);
    const ColourResolver colours = ResolverFor(DefinitionsOf(ColourResourcesOf(first.imported.design)));
    const ImportResult again = ImportDrawable(exported.main.toUtf8(), exported.companion.toUtf8(), colours);
    Check(!again.refused);
    Check(again.imported.kind == first.imported.kind);
    Check(again.imported.changes.empty());
    const Exported reexported = Export(again.imported.design);
    Check(reexported.main == exported.main && reexported.companion == exported.companion);
    return 0;
}
