// Packs the help text (src/console/help_text.h) while the program is
// built, and writes it as a C++ source that defines helpPacked, with a
// header that declares it and names where the pieces of the text begin:
//
//   helppack OUTPUT.h OUTPUT.cpp
//
// The format is a stream of bits, taken from 16-bit words stored low byte
// first, each word from its highest bit down.  The text is a row of pieces,
// each beginning with one bit:
//   0  a character: its 7 bits follow;
//   1  a copy of earlier text: its length less 1 as a gamma code, then
//      its distance back less 1, whose bits above the low 7 come as a gamma
//      code of their value plus 1, and then the low 7 bits.
// A gamma code of a number from 1 up gives its bits after the leading 1,
// each behind a 0 bit, and ends with a 1 bit: 1 is "1", 2 is "0 0 1", 5
// is "0 0 0 1 1".  A copy may overlap the text it makes (a distance of 1
// repeats a character).  The stream holds no end: the reader stops when it
// has made the whole text, whose length it knows.
//
// The packer takes, from the end of the text backwards, the fewest bits
// that pack the rest, trying a character and every copy that fits at each
// place; it unpacks what it made and stops with an error unless it gives
// the text byte for byte.
#include <cstdio>
#include <string>
#include <vector>

#include "console/help_text.h"

namespace {

const char* const text = help::plain;
const unsigned length = help::plainLength;

unsigned GammaBits(unsigned v) {
    unsigned n = 0;
    while (v >> (n + 1)) n++;
    return 2 * n + 1;
}

struct Writer {
    std::vector<unsigned short> words;
    unsigned used = 16;
    void Bit(unsigned b) {
        if (used == 16) {
            words.push_back(0);
            used = 0;
        }
        if (b) words.back() |= (unsigned short)(0x8000 >> used);
        used++;
    }
    void Bits(unsigned v, unsigned n) {
        while (n--) Bit(v >> n & 1);
    }
    void Gamma(unsigned v) {
        unsigned n = 0;
        while (v >> (n + 1)) n++;
        while (n--) {
            Bit(0);
            Bit(v >> n & 1);
        }
        Bit(1);
    }
};

struct Reader {
    const std::vector<unsigned char>& bytes;
    size_t at = 0;
    unsigned word = 0, left = 0;
    unsigned Bit() {
        if (left == 0) {
            if (at >= bytes.size()) throw "the stream ends early";
            word = bytes[at] | bytes[at + 1] << 8;
            at += 2;
            left = 16;
        }
        left--;
        return word >> left & 1;
    }
    unsigned Bits(unsigned v, unsigned n) {
        while (n--) v = v << 1 | Bit();
        return v;
    }
    unsigned Gamma() {
        unsigned v = 1;
        while (!Bit()) v = v << 1 | Bit();
        return v;
    }
};

const unsigned lowBits = 7;

unsigned CopyBits(unsigned count, unsigned distance) {
    return 1 + GammaBits(count - 1) + GammaBits(((distance - 1) >> lowBits) + 1) + lowBits;
}

std::vector<unsigned char> Pack() {
    // nearest[i][n]: the shortest distance of a copy of n bytes at i.
    std::vector<unsigned> cost(length + 1, 0), take(length, 0), from(length, 0);
    for (unsigned i = length; i-- > 0;) {
        cost[i] = 1 + lowBits + cost[i + 1];
        std::vector<unsigned> nearest;  // by copy length
        unsigned longest = 1;
        for (unsigned d = 1; d <= i; d++) {
            unsigned n = 0;
            while (i + n < length && text[i - d + n] == text[i + n]) n++;
            while (longest < n) nearest.resize(++longest + 1, 0), nearest[longest] = d;
        }
        for (unsigned n = 2; n <= longest; n++) {
            unsigned c = CopyBits(n, nearest[n]) + cost[i + n];
            if (c < cost[i]) {
                cost[i] = c;
                take[i] = n;
                from[i] = nearest[n];
            }
        }
    }
    Writer w;
    for (unsigned i = 0; i < length;) {
        if (take[i] == 0) {
            w.Bit(0);
            w.Bits((unsigned char)text[i], lowBits);
            i++;
        } else {
            w.Bit(1);
            w.Gamma(take[i] - 1);
            w.Gamma(((from[i] - 1) >> lowBits) + 1);
            w.Bits((from[i] - 1) & ((1u << lowBits) - 1), lowBits);
            i += take[i];
        }
    }
    std::vector<unsigned char> bytes;
    for (unsigned short word : w.words) {
        bytes.push_back((unsigned char)word);
        bytes.push_back((unsigned char)(word >> 8));
    }
    return bytes;
}

std::string Unpack(const std::vector<unsigned char>& bytes) {
    Reader r{bytes};
    std::string out;
    while (out.size() < length) {
        if (!r.Bit()) {
            out += (char)r.Bits(0, lowBits);
            continue;
        }
        unsigned n = r.Gamma() + 1;
        unsigned d = r.Bits(r.Gamma() - 1, lowBits) + 1;
        if (d > out.size()) throw "a copy reaches before the text";
        while (n--) out += out[out.size() - d];
    }
    return out;
}

}  // namespace

// Where the piece after the one at start begins: each ends with "$".
unsigned After(unsigned start) {
    while (text[start] != '$') start++;
    return start + 1;
}

bool Write(const char* name, const std::string& content) {
    FILE* f = std::fopen(name, "w");
    if (!f || std::fputs(content.c_str(), f) < 0 || std::fclose(f) != 0) {
        std::perror(name);
        return false;
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: helppack OUTPUT.h OUTPUT.cpp\n");
        return 2;
    }
    for (unsigned i = 0; i < length; i++) {
        if ((unsigned char)text[i] >= 0x80) {
            std::fprintf(stderr, "helppack: the help text holds a byte from 80h up, at %u\n", i);
            return 1;
        }
    }
    std::vector<unsigned char> bytes = Pack();
    try {
        if (Unpack(bytes) != std::string(text, length)) throw "the unpacked text differs";
    } catch (const char* what) {
        std::fprintf(stderr, "helppack: %s\n", what);
        return 1;
    }
    unsigned page2 = After(0), page3 = After(page2), more = After(page3), last = After(more);
    char line[512];
    std::string header = "// Made by tools/helppack from src/console/help_text.h.\n"
                         "#ifndef RUK_CONSOLE_HELP_PACKED_H\n#define RUK_CONSOLE_HELP_PACKED_H\n\n"
                         "#include \"platform/types.h\"\n\n"
                         "// Where the pieces of the unpacked text begin: pages 2 and 3, the pager's\n"
                         "// prompt after pages 1 and 2, and its prompt after page 3; and its length.\n";
    std::snprintf(line, sizeof line,
                  "enum HelpText { HelpPage2 = %u, HelpPage3 = %u, HelpMorePrompt = %u, HelpLastPrompt = %u, "
                  "HelpLength = %u };\n\n",
                  page2, page3, more, last, length);
    header += line;
    header += "// The text, packed.\nextern const u8 helpPacked[];\n\n#endif\n";
    std::snprintf(line, sizeof line,
                  "// Made by tools/helppack from src/console/help_text.h: %u bytes of text\n"
                  "// packed into %zu.\n#include \"console/help_packed.h\"\n\nextern const u8 helpPacked[] = {",
                  length, bytes.size());
    std::string source = line;
    for (size_t i = 0; i < bytes.size(); i++) {
        std::snprintf(line, sizeof line, "%s0x%02X,", i % 16 ? " " : "\n    ", bytes[i]);
        source += line;
    }
    source += "\n};\n";
    return Write(argv[1], header) && Write(argv[2], source) ? 0 : 1;
}
