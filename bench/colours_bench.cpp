// Reading the app's colour resources as an import and an export do: a colors
// file with one element of ever more attributes, one of ever more colours, and
// the import of a drawable whose layers all refer to the start of an ever
// longer chain of references. Each family fits its complexity (the _BigO row);
// all of them should be linear in their argument.
#include "design/colour_resolver.h"
#include "design/colour_resource_files.h"
#include "design/drawable_import_file.h"
#include "xmlgen/element_attributes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray Resources(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources "
           "xmlns:tools=\"http://schemas.android.com/tools\">\n" +
           body + "</resources>\n";
}

// One colour whose start tag holds the attributes.
QByteArray CrowdedColour(qsizetype attributes)
{
    QByteArray tag = "<color name=\"a\"";
    for (qsizetype i = 1; i < attributes; ++i)
        tag += " tools:a" + QByteArray::number(i) + "=\"\"";
    return Resources(tag + ">#FFF</color>\n");
}

void ReadColoursFileWithOneCrowdedElement(benchmark::State& state)
{
    const QByteArray bytes = CrowdedColour(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadColoursFile(bytes));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(ReadColoursFileWithOneCrowdedElement)
    ->ArgName("attributes")
    ->RangeMultiplier(2)
    ->Range(4096, 65536)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void ReadColoursFileOfManyColours(benchmark::State& state)
{
    QByteArray body;
    for (qsizetype i = 0; i < state.range(0); ++i)
        body += "    <color name=\"colour_" + QByteArray::number(i) + "\">#FF" +
                QByteArray::number(i % 1000000).rightJustified(6, '0') + "</color>\n";
    const QByteArray bytes = Resources(body);
    for (auto _ : state) {
        const ColoursFileRead read = ReadColoursFile(bytes);
        if (qsizetype(read.colours.size()) != state.range(0)) {
            state.SkipWithError("the colours were not read");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(ReadColoursFileOfManyColours)
    ->ArgName("colours")
    ->RangeMultiplier(2)
    ->Range(16384, 131072)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The worst file the reader takes in: as large as it reads, every element
// with as many attributes as it allows.
void ReadLargestColoursFileOfCrowdedElements(benchmark::State& state)
{
    QByteArray element = "<color name=\"a\"";
    for (qsizetype i = 1; i < ElementAttributeLimit; ++i)
        element += " tools:a" + QByteArray::number(i) + "=\"\"";
    element += ">#FFF</color>\n";
    QByteArray body;
    while (Resources(body + element).size() <= ColoursFileLimit)
        body += element;
    const QByteArray bytes = Resources(body);
    for (auto _ : state) {
        const ColoursFileRead read = ReadColoursFile(bytes);
        if (!read.error.isEmpty()) {
            state.SkipWithError(qPrintable(read.error));
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(ReadLargestColoursFileOfCrowdedElements)->Unit(benchmark::kMillisecond);

// 300 layers, each referring to the start of a chain of the given length.
void ImportThroughLongChain(benchmark::State& state)
{
    const qsizetype length = state.range(0);
    QTemporaryDir folder;
    const QDir res(folder.filePath(QStringLiteral("res")));
    res.mkpath(QStringLiteral("values"));
    res.mkpath(QStringLiteral("drawable"));
    QByteArray body;
    for (qsizetype i = 0; i < length; ++i)
        body += "    <color name=\"c" + QByteArray::number(i) + "\">" +
                (i + 1 < length ? "@color/c" + QByteArray::number(i + 1) : QByteArray("#FF3366CC")) + "</color>\n";
    QByteArray layers;
    for (int i = 0; i < 300; ++i)
        layers += "    <item><shape><solid android:color=\"@color/c0\"/></shape></item>\n";
    const QString path = res.filePath(QStringLiteral("drawable/bg.xml"));
    QFile colours(res.filePath(QStringLiteral("values/colors.xml")));
    QFile drawable(path);
    if (!colours.open(QIODevice::WriteOnly) || !drawable.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the files");
        return;
    }
    colours.write(Resources(body));
    drawable.write("<layer-list xmlns:android=\"http://schemas.android.com/apk/res/android\">\n" + layers +
                   "</layer-list>\n");
    colours.close();
    drawable.close();
    for (auto _ : state) {
        const ImportResult result = ImportDrawableFile(path);
        if (result.refused) {
            state.SkipWithError(qPrintable(result.refusal));
            return;
        }
    }
    state.SetComplexityN(length);
}
BENCHMARK(ImportThroughLongChain)
    ->ArgName("chain")
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace
