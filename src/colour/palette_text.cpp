/*
 * Turns a fixed table of colour lines into one palette text, turns such a text back into rows of
 * six colour texts, and reads one colour text into a ColourValue. PaletteText joins the table's
 * lines with CR LF once and keeps the result, and PaletteRows splits a text at CR LF and then at
 * "&", so a text from PaletteText comes back as one row per table line. ParseColourHex is applied
 * to each piece of a row and packs red, green and blue into one value with red in the lowest byte.
 * Apart from PaletteText's cached text, none of the three keeps state between calls.
 */
#include "colour/palette_text.h"

#include <array>

namespace {

// Rows 1 to 70 follow a colour chart with its irregular cells; 71 on are shades.
constexpr std::array<const char*, 157> PaletteLines = {
    "000000&000033&000066&000099&0000CC&0000FF",  // 1
    "001100&001111&001166&001199&0011CC&0011FF",  // 2
    "002200&002233&002266&002299&0022CC&0022FF",  // 3
    "003300&003333&003366&003399&0033CC&0033FF",  // 4
    "004400&004433&004466&004499&0044CC&0044FF",  // 5
    "005500&005533&005566&005599&0055CC&0055FF",  // 6
    "006600&006633&006666&006699&0066CC&0066FF",  // 7
    "007700&007733&007766&007799&0077CC&0077FF",  // 8
    "008800&008833&008866&008899&0088CC&0088FF",  // 9
    "009900&009933&009966&009999&0099CC&0099FF",  // 10
    "00CC00&00CC33&00CC66&00CC99&00CCCC&00CCFF",  // 11
    "00FF00&00FF33&00FF66&00FF99&00FFCC&00FFFF",  // 12
    "118800&118833&118866&118899&1188CC&1188FF",  // 13
    "228800&228833&228866&228899&2288CC&2288FF",  // 14
    "338800&338833&338888&338899&3388CC&3388FF",  // 15
    "448800&448833&448866&448899&4488CC&4488FF",  // 16
    "558800&558833&558866&558899&5588CC&5588FF",  // 17
    "668800&668833&668866&668899&6688CC&6688FF",  // 18
    "778800&778833&778866&778899&7788CC&7788FF",  // 19
    "888800&888888&888888&888888&8888CC&8888FF",  // 20
    "998800&998833&998866&998899&9988CC&9988FF",  // 21
    "330000&330033&330066&330099&3300CC&3300FF",  // 22
    "331100&331133&331166&331199&3311CC&3311FF",  // 23
    "332200&332233&332266&332299&3322CC&3322FF",  // 24
    "333300&333333&333366&333399&3333CC&3333FF",  // 25
    "334400&334433&334466&334499&3344CC&3344FF",  // 26
    "335500&335533&335566&335599&3355CC&3355FF",  // 27
    "336600&336633&336666&336699&3366CC&3366FF",  // 28
    "337700&337733&337766&337799&3377CC&3377FF",  // 29
    "338800&338833&338888&338899&3388CC&3388FF",  // 30
    "339900&339933&339966&339999&3399CC&3399FF",  // 31
    "33CC00&33CC33&33CC66&33CC99&33CCCC&33CCFF",  // 32
    "33FF00&33FF33&33FF66&33FF99&33FFCC&33FFFF",  // 33
    "660000&660033&660066&660099&6600CC&6600FF",  // 34
    "663300&663333&663366&663399&6633CC&6633FF",  // 35
    "666600&666633&666666&666699&6666CC&6666FF",  // 36
    "669900&669933&669966&669999&6699CC&6699FF",  // 37
    "66CC00&66CC33&66CC66&66CC99&66CCCC&66CCFF",  // 38
    "66FF00&66FF33&66FF66&66FF99&66FFCC&66FFFF",  // 39
    "990000&990033&990066&990099&9900CC&9900FF",  // 40
    "993300&993333&993366&993399&9933CC&9933FF",  // 41
    "996600&996633&996666&996699&9966CC&9966FF",  // 42
    "999900&999933&999966&999999&9999CC&9999FF",  // 43
    "99CC00&99CC33&99CC66&99CC99&99CCCC&99CCFF",  // 44
    "99FF00&99FF33&99FF66&99FF99&99FFCC&99FFFF",  // 45
    "CC0000&CC0033&CC0066&CC0099&CC00CC&CC00FF",  // 46
    "CC3300&CC3333&CC3366&CC3399&CC33CC&CC33FF",  // 47
    "CC6600&CC6633&CC6666&CC6699&CC66CC&CC66FF",  // 48
    "CC9900&CC9933&CC9966&CC9999&CC99CC&CC99FF",  // 49
    "CCCC00&CCCC33&CCCC66&CCCC99&CCCCCC&CCCCFF",  // 50
    "CCFF00&CCFF33&CCFF66&CCFF99&CCFFCC&CCFFFF",  // 51
    "FFFF00&FFFF33&FFFF66&FFFF99&FFFFCC&FFFFFF",  // 52
    "FF1000&FF1033&FF1066&FF1010&FF10CC&FF10FF",  // 53
    "FF2000&FF2033&FF2066&FF2020&FF20CC&FF20FF",  // 54
    "FF3000&FF3033&FF3066&FF3030&FF30CC&FF30FF",  // 55
    "FF4000&FF4033&FF4066&FF4040&FF40CC&FF40FF",  // 56
    "FF5000&FF5033&FF5066&FF5050&FF50CC&FF50FF",  // 57
    "FF6000&FF6033&FF6066&FF6060&FF60CC&FF60FF",  // 58
    "FF7000&FF7033&FF7066&FF7070&FF70CC&FF70FF",  // 59
    "FF8000&FF8033&FF8066&FF8080&FF80CC&FF80FF",  // 60
    "FF9000&FF9033&FF9066&FF9090&FF90CC&FF90FF",  // 61
    "900090&901033&901066&901010&9010CC&9010FF",  // 62
    "901090&902033&902066&902020&9020CC&9020FF",  // 63
    "902090&903033&903066&903030&9030CC&9030FF",  // 64
    "903090&904033&904066&904040&9040CC&9040FF",  // 65
    "904090&905033&905066&905050&9050CC&9050FF",  // 66
    "905090&906033&906066&906060&9060CC&9060FF",  // 67
    "906090&907033&907066&907070&9070CC&9070FF",  // 68
    "907090&908033&908066&908080&9080CC&9080FF",  // 69
    "908090&909033&909066&909090&9090CC&9090FF",  // 70
    "f9f4dc&f7e8aa&f8df72&f8df70&fbda41&fed71a&", // 71
    "f7de98&f8d86a&fcd337&fcd217&ffd111&f6dead&", // 72
    "f2e3e3&e1c1c1&cd9898&b96e6e&9b4b4b&6e3535&", // 73
    "dce5f9&b1c4f1&7d9ce8&4975df&2251c3&183a8b&", // 74
    "ecf5e0&d5e8ba&b9d98c&9dc95e&7cac39&587a29&", // 75
    "fcd9f8&f8aaee&f471e3&ef39d8&d411bc&970c86&", // 76
    "ddf8f3&b3efe5&81e4d4&4edac2&28bda4&1d8775&", // 77
    "f4ebe1&e6d3bc&d5b590&c49864&a6773f&76552d&", // 78
    "e2dafb&bfacf6&9475f0&693eea&4517cf&311093&", // 79
    "dff7de&b8edb6&89e085&59d454&34b82e&258321&", // 80
    "f3e2e8&e3bfcb&d194a8&bf6986&a14564&723147&", // 81
    "dbeefa&afdaf4&79c1ec&44a8e4&1d88c9&14618f&", // 82
    "f4f6df&e6eab8&d6dd88&c5cf59&a8b234&777e25&", // 83
    "efe3f2&dac1e1&c298cd&aa6eb9&8a4b9b&62356e&", // 84
    "dcf9eb&b1f1d1&7de8b2&49df94&22c373&188b51&", // 85
    "f5e5e0&e8c4ba&d99c8c&c9745e&ac5139&7a3a29&", // 86
    "d9dcfc&aab1f8&717df4&3948ef&1122d4&0c1897&", // 87
    "e7f8dd&caefb3&a6e481&83da4e&60bd28&45871d&", // 88
    "f4e1ee&e6bcd8&d590be&c464a4&a63f84&762d5e&", // 89
    "dafafb&acf3f6&75ebf0&3ee3ea&17c7cf&108e93&", // 90
    "f7f1de&eddfb6&e0c985&d4b454&b8952e&836a21&", // 91
    "eae2f3&cfbfe3&b094d1&9069bf&6f45a1&4f3172&", // 92
    "dbfae0&aff4ba&79ec8c&44e45e&1dc939&148f28&", // 93
    "f6dfe2&eab8be&dd8893&cf5968&b23444&7e2530&", // 94
    "e3e9f2&c1cfe1&98aecd&6e8eb9&4b6c9b&354d6e&", // 95
    "f1f9dc&dff1b1&c9e87d&b4df49&95c322&6a8b18&", // 96
    "f5e0f5&e8bae8&d98cd9&c95ec9&ac39ac&7a297a&", // 97
    "d9fcf2&aaf8e1&71f4cd&39efb9&11d49b&0c976e&", // 98
    "f8e8dd&efccb3&e4aa81&da884e&bd6628&87481d&", // 99
    "e4e1f4&c1bce6&9890d5&6f64c4&4c3fa6&362d76&", // 100
    "e0fbda&b9f6ac&8af075&5bea3e&36cf17&279310&", // 101
    "f7deea&edb6cf&e085af&d4548f&b82e6e&83214e&", // 102
    "e2eff3&bfdae3&94c2d1&69aabf&458aa1&316272&", // 103
    "faf9db&f4f0af&ece779&e4dd44&c9c11d&8f8914&", // 104
    "eedff6&d9b8ea&c088dd&a759cf&8734b2&60257e&", // 105
    "e3f2e9&c1e1cd&98cdac&6eb98a&4b9b68&356e4a&", // 106
    "f9dfdc&f1b6b1&e8857d&df5549&c32f22&8b2118&", // 107
    "e0e5f5&bac4e8&8c9dd9&5e75c9&3952ac&293a7a&", // 108
    "ebfcd9&d1f8aa&b3f471&95ef39&74d411&52970c&", // 109
    "f8ddf2&efb3e3&e481d0&da4ebd&bd289f&871d71&", // 110
    "e1f4f2&bce6e2&90d5cf&64c4bc&3fa69d&2d7670&", // 111
    "fbefda&f6daac&f0c175&eaa83e&cf8917&936110&", // 112
    "e6def7&c8b6ed&a385e0&7e54d4&5b2eb8&412183&", // 113
    "e2f3e3&bfe3c0&94d196&69bf6c&45a148&317233&", // 114
    "fadbe3&f4afc0&ec7996&e4446d&c91d49&8f1434&", // 115
    "dfecf6&b8d3ea&88b6dd&5999cf&3479b2&25567e&", // 116
    "eff2e3&dce1c1&c5cd98&adb96e&8e9b4b&656e35&", // 117
    "f5dcf9&e9b1f1&da7de8&cb49df&ae22c3&7c188b&", // 118
    "e0f5ec&bae8d5&8cd9b8&5ec99c&39ac7c&297a58&", // 119
    "fce3d9&f8c0aa&f49771&ef6d39&d44911&97340c&", // 120
    "dddef8&b3b4ef&8181e4&4e4fda&2829bd&1d1d87&", // 121
    "e7f4e1&c9e6bc&a5d590&80c464&5ea63f&43762d&", // 122
    "fbdaee&f6acd8&f075bd&ea3ea3&cf1783&93105d&", // 123
    "def4f7&b6e6ed&85d6e0&54c5d4&2ea7b8&217783&", // 124
    "f3f0e2&e3ddbf&d1c694&bfb069&a19145&726731&", // 125
    "ecdbfa&d3aff4&b679ec&9944e4&791dc9&56148f&", // 126
    "dff6e5&b8eac4&88dd9d&59cf76&34b252&257e3b&", // 127
    "f2e3e4&e1c1c3&cd989a&b96e72&9b4b4f&6e3538&", // 128
    "dce6f9&b1c7f1&7da1e8&497cdf&2259c3&183f8b&", // 129
    "edf5e0&d7e8ba&bdd98c&a2c95e&82ac39&5c7a29&", // 130
    "fcd9f9&f8aaf2&f471ea&ef39e1&d411c5&970c8c&", // 131
    "ddf8f2&b3efe2&81e4cf&4edabb&28bd9d&1d8770&", // 132
    "f4eae1&e6d1bc&d5b290&c49364&a6723f&76512d&", // 133
    "e1dafb&bbacf6&8e75f0&613eea&3c17cf&2a1093&", // 134
    "e1f7de&bbedb6&8de085&5fd454&3ab82e&2a8321&", // 135
    "f3e2e9&e3bfcd&d194ab&bf698a&a14568&72314a&", // 136
    "dbf0fa&afddf4&79c7ec&44b0e4&1d91c9&14678f&", // 137
    "f5f6df&e9eab8&dadd88&cbcf59&aeb234&7b7e25&", // 138
    "eee3f2&d9c1e1&bf98cd&a66eb9&864b9b&5f356e&", // 139
    "dcf9e9&b1f1ce&7de8ad&49df8c&22c36b&188b4c&", // 140
    "f5e4e0&e8c1ba&d9988c&c96f5e&ac4b39&7a3629&", // 141
    "d9defc&aab5f8&7183f4&3951ef&112bd4&0c1f97&", // 142
    "e9f8dd&cdefb3&abe481&8ada4e&68bd28&4a871d&", // 143
    "f4e1ef&e6bcda&d590c1&c464a9&a63f89&762d62&", // 144
    "dafbfb&acf6f5&75f0ef&3eeae8&17cfcd&109392&", // 145
    "f7efde&eddcb6&e0c585&d4ad54&b88e2e&836521&", // 146
    "e9e2f3&cebfe3&ad94d1&8c69bf&6a45a1&4c3172&", // 147
    "dbfadf&aff4b7&79ec86&44e456&1dc931&148f23&", // 148
    "f6dfe3&eab8c1&dd8897&cf596e&b2344a&7e2535&", // 149
    "e3eaf2&c1d0e1&98b1cd&6e92b9&4b709b&35506e&", // 150
    "f2f9dc&e2f1b1&cee87d&bbdf49&9dc322&6f8b18&", // 151
    "f4e0f5&e6bae8&d58cd9&c45ec9&a639ac&76297a&", // 152
    "d9fcf0&aaf8dd&71f4c7&39efb0&11d491&0c9767&", // 153
    "f8e7dd&efc9b3&e4a581&da814e&bd5f28&87431d&", // 154
    "e3e1f4&bfbce6&9590d5&6b64c4&473fa6&322d76&", // 155
    "e2d849&bec936&5bae23&253d24&fffef8&f8f4ed&", // 156
    "fffef9&f7f4ed&e4dfd7&dad4cb&bbb5ac&bbb5ac&", // 157
};

} // namespace

// Every call returns a reference to the same text, so callers may keep it for the life of the
// program instead of copying it.
const QString& PaletteText()
{
    // A function-local static is built on the first call only, and C++ runs that first build once
    // even when the worker thread and the GUI thread call this at the same time.
    static const QString text = [] {
        QStringList lines;
        // Each table line holds only hex digits and "&", so reading it as Latin-1 gives the same
        // characters.
        for (const char* line : PaletteLines)
            lines << QString::fromLatin1(line);
        // Joining puts CR LF between lines but not after the last, so the 157 lines give 156
        // separators, and splitting at CR LF gives the 157 lines back with no empty one at the
        // end.
        return lines.join(QStringLiteral("\r\n"));
    }();
    return text;
}

// Any text is accepted: only its first six characters are read, anything after them is ignored,
// and no error is reported.
ColourValue ParseColourHex(const QString& text)
{
    // Read by hand: the palette parses nearly a thousand of these at start-up,
    // and a general number parser took most of the worker's time. A pair that
    // is not two hex digits reads as 0.
    const auto digit = [&text](int at) {
        // A position past the end reads as '?', which is no hex digit, so a short text such as
        // "FF" gives red 255 with green and blue 0.
        const char16_t c = at < text.size() ? text.at(at).unicode() : u'?';
        // Maps one character to its value 0 to 15, or to -1 when it is not a hex digit; upper and
        // lower case give the same value, so the lower-case rows read like the others.
        return c >= u'0' && c <= u'9'   ? c - u'0'
               : c >= u'a' && c <= u'f' ? c - u'a' + 10
               : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                        : -1;
    };
    // Reads the two characters from position at as one byte, high digit first.
    const auto component = [&digit](int at) {
        const int high = digit(at);
        const int low = digit(at + 1);
        // One bad character zeroes the whole pair: "G1" reads as 0, not 1, and "1G" reads as 0,
        // not 16.
        return high < 0 || low < 0 ? 0 : high * 16 + low;
    };
    // Red goes in the lowest byte and blue in the highest: "0099CC" gives 0 + 256 * 153 + 65536 *
    // 204 = 13408512, which is 0xCC9900.
    return component(0) + 256 * component(2) + 65536 * component(4);
}

// Rows come out in the order of their lines; a skipped line leaves no gap, so row numbers count
// only the lines that are kept.
std::vector<QStringList> PaletteRows(const QString& paletteText)
{
    std::vector<QStringList> rows;
    // Only the exact pair CR LF separates lines; a lone LF stays inside its line and becomes part
    // of one of that line's pieces.
    for (const QString& line : paletteText.split(QStringLiteral("\r\n"))) {
        // A line with no "&" gives one piece, and an empty line gives a single empty piece.
        QStringList pieces = line.split(QLatin1Char('&'));
        // Only one trailing empty piece is dropped: six colours followed by "&" split into seven
        // pieces, the last empty, and keep six; an empty line loses its only piece and is then
        // left out.
        if (!pieces.isEmpty() && pieces.constLast().isEmpty())
            pieces.removeLast();
        // Pieces are not checked to be colour texts, so an empty or malformed piece in the middle
        // still counts, and ParseColourHex later reads its bad pairs as 0.
        if (pieces.size() == 6)
            rows.push_back(pieces);
    }
    // The vector is empty when no line gives six pieces, as for an empty text.
    return rows;
}
