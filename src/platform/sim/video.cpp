// The video BIOS of the simulated PC (a VGA with a colour monitor) and the
// DOS Ctrl-Break flag, for the screen commands and the help screens.
#include <cstring>

#include "platform/platform.h"
#include "platform/sim/machine.h"

namespace sim {

namespace {

struct ModeShape {
    u8 mode, columns, rows, height;
    bool text;
};

// The standard VGA modes.  The simulated screen keeps its cells at
// B800:0000 as 80 to a row in every mode, mode 7 included.
const ModeShape modes[] = {
    {0x00, 40, 25, 16, true},  {0x01, 40, 25, 16, true},  {0x02, 80, 25, 16, true},
    {0x03, 80, 25, 16, true},  {0x04, 40, 25, 8, false},  {0x05, 40, 25, 8, false},
    {0x06, 80, 25, 8, false},  {0x07, 80, 25, 16, true},  {0x0D, 40, 25, 8, false},
    {0x0E, 80, 25, 8, false},  {0x0F, 80, 25, 14, false}, {0x10, 80, 25, 14, false},
    {0x11, 80, 30, 16, false}, {0x12, 80, 30, 16, false}, {0x13, 40, 25, 8, false},
};

const ModeShape* Shape(u8 mode) {
    for (const ModeShape& m : modes)
        if (m.mode == mode) return &m;
    return nullptr;
}

const u32 screenMemory = 0xB8000, screenBytes = 0x8000;

}  // namespace

u8 Machine::Columns() const {
    u8 columns = memory[Bios(BiosData::Columns)];
    return columns ? columns : 80;
}

// The rows, their count, the character height and the page size, as the
// BIOS sets them after a mode or a character set.
static void SetScreenShape(Machine& m, u8 rows, u8 height) {
    m.rows = rows;
    m.memory[Bios(BiosData::Rows)] = (u8)(rows - 1);
    m.SetWord(Bios(BiosData::CharacterHeight), height);
    m.SetWord(Bios(BiosData::PageSize), (u16)((rows * m.Columns() * 2 + 0xFF) & ~0xFF));
}

// A mode the VGA does not have is ignored.
void Machine::SetVideoMode(u8 mode) {
    const ModeShape* shape = Shape(mode & 0x7F);
    if (!shape) return;
    memory[Bios(BiosData::VideoMode)] = shape->mode;
    u8& control = memory[Bios(BiosData::VideoControl)];
    control = (u8)((control & 0x7F) | (mode & 0x80));
    SetWord(Bios(BiosData::Columns), shape->columns);
    SetScreenShape(*this, shape->rows, shape->height);
    SetWord(Bios(BiosData::PageStart), 0);
    memset(&memory[Bios(BiosData::CursorPositions)], 0, 16);  // the cursors of the eight pages
    SetWord(Bios(BiosData::CursorShape), 0x0607);
    memory[Bios(BiosData::ActivePage)] = 0;
    border = 0;  // the default palette comes back with the mode
    if (mode & 0x80) return;
    for (u32 i = 0; i < screenBytes; i += 2) {
        memory[screenMemory + i] = shape->text ? ' ' : 0;
        memory[screenMemory + i + 1] = shape->text ? 0x07 : 0;
    }
}

// Text modes only; their 400 scan lines give the rows.
void Machine::LoadRomFont(u8 height) {
    const ModeShape* shape = Shape(memory[Bios(BiosData::VideoMode)]);
    if (!shape || !shape->text) return;
    SetScreenShape(*this, (u8)(400 / height), height);
}

void Machine::ClearWindow(u8 attribute, u16 topLeft, u16 bottomRight) {
    int bottom = High(bottomRight), right = Low(bottomRight);
    if (bottom >= rows) bottom = rows - 1;
    if (right >= Columns()) right = Columns() - 1;
    for (int r = High(topLeft); r <= bottom; r++)
        for (int c = Low(topLeft); c <= right; c++) PutCell((u8)r, (u8)c, ' ', attribute);
}

std::string Machine::ScreenRowWithAttributes(int row) const {
    std::string s;
    int current = -1;
    for (int c = 0; c < 80; c++) {
        u8 a = ScreenAttribute(row, c);
        if (a != current) {
            static const char hex[] = "0123456789ABCDEF";
            s += '{';
            s += hex[a >> 4];
            s += hex[a & 15];
            s += '}';
            current = a;
        }
        s += (char)ScreenChar(row, c);
    }
    return s;
}

}  // namespace sim

using sim::current;

static sim::Machine& M() { return *current; }

void VideoSetMode(u8 mode) { M().SetVideoMode(mode); }
void VideoSetCursorShape(u16 shape) { M().SetWord(sim::Bios(BiosData::CursorShape), shape); }
u16 VideoCursorShape() { return M().Word(sim::Bios(BiosData::CursorShape)); }
void VideoClearWindow(u8 attribute, u16 topLeft, u16 bottomRight) { M().ClearWindow(attribute, topLeft, bottomRight); }

// Bit 7 tells that the last mode set kept the screen memory.
u8 VideoGetMode() {
    return (u8)(M().Byte(sim::Bios(BiosData::VideoMode)) | (M().Byte(sim::Bios(BiosData::VideoControl)) & 0x80));
}
void VideoSetBorder(u8 colour) { M().border = colour; }
u8 VideoGetBorder() { return M().border; }

void VideoLoadRomFont(u8 subfunction) {
    if (subfunction == 0x11) M().LoadRomFont(14);
    else if (subfunction == 0x12) M().LoadRomFont(8);
}

u8 DosGetBreakFlag() { return M().breakFlag; }
void DosSetBreakFlag(u8 flag) { M().breakFlag = flag & 1; }  // DOS keeps only bit 0
