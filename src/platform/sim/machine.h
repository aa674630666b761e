// A simulated PC for running RUK on the host: a real-mode memory image with
// the command processors' program prefixes and environment blocks, the
// interrupt vector table, the BIOS data area, the text screen and the ROM;
// the BIOS keyboard, a clock that runs as fast as it is polled, standard
// streams, files, and the speaker.  Tests describe a machine, run command
// tails against it and look at what changed.
#ifndef RUK_PLATFORM_SIM_MACHINE_H
#define RUK_PLATFORM_SIM_MACHINE_H

#include <csetjmp>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/bios_data.h"
#include "platform/sim/disk.h"
#include "platform/sim/system.h"
#include "platform/types.h"

namespace sim {

// A field of the BIOS data area (platform/bios_data.h) by its linear
// address, as the simulated PC's memory is addressed.
constexpr u32 Bios(u16 field) { return (u32)BiosData::Segment * 16 + field; }

class Machine;
extern Machine* current;  // the machine that the platform calls talk to

// The command processor that runs the batch file.  Each lays out its program
// prefixes, environments and interrupt 2Eh as measured under it:
//   MsDos    MS-DOS's COMMAND.COM: every instance is its own parent and takes
//            Ctrl-Break; int 2Eh names the primary one.
//   FreeCom  FreeDOS's FreeCOM: every instance is its own parent; a program's
//            Ctrl-Break and terminate words point inside the shell, not at its
//            prefix; int 2Eh leads into low DOS memory.
//   FourDos  4DOS: every instance is its own parent; int 2Eh names the
//            primary one, also from inside COMMAND /C.
//   SvarCom  SvarCOM 2023 on the FreeDOS kernel: a resident part per shell,
//            high in memory, starts with a copy of a program prefix, keeps the
//            environment and the COMSPEC pointer, answers int 2Eh and is the
//            Ctrl-Break and terminate segment of the programs it runs; their
//            parent word names the kernel's root prefix (0060h), whose
//            environment has no memory control block.
//   DosBox   DOSBox's shell: lies below the chain of memory control blocks; a
//            secondary shell is a child of the shell that started it; int
//            2Eh leads into the ROM.
// The MS-DOS shell runs on the MS-DOS kernel, DOSBox's on DOSBox's, the
// others on the FreeDOS kernel (see Kernel).
enum class Shell { MsDos, FreeCom, FourDos, SvarCom, DosBox };
enum class Kernel { MsDos, FreeDos, DosBox };

struct File {
    std::string data;
    bool readOnly = false;
    bool directory = false;
    bool changed = false;
    u8 attributes = 0;   // hidden 02h, system 04h, archive 20h (the other two have fields)
    u16 date = 0x0021;   // packed as in a directory entry: 1 January 1980
    u16 time = 0;
    bool denied = false; // every open fails with 5 (a sharing or network refusal)
};

struct Tone {
    u16 divisor;
    u32 microseconds;
};

struct Config {
    Shell shell = Shell::MsDos;
    // How many COMMAND /C deep the batch file runs: 0 in the primary shell.
    u8 depth = 0;
    // The environment of the command processor that runs the batch file (and
    // of any secondary shell between it and the primary one).
    std::vector<std::string> environment = {"COMSPEC=C:\\COMMAND.COM", "PATH=C:\\DOS"};
    u16 environmentSize = 256;  // bytes, rounded up to paragraphs
    // The primary command processor's, when the depth is 1 or more.
    std::vector<std::string> masterEnvironment = {"COMSPEC=C:\\COMMAND.COM", "PATH=C:\\DOS"};
    u16 masterEnvironmentSize = 512;
    u8 dosMajor = 5;
    u8 dosMinor = 0;
    u8 screenRows = 25;
};

enum class Ending { Exit, OldDosExit, Break, Hang, Restart };

struct ProcessInfo {
    u16 prefix = 0;
    u16 environment = 0;
};

class Machine {
public:
    explicit Machine(const Config& config = Config());
    // The same, reusing a memory buffer of an earlier machine (for runs by
    // the million, where allocating a megabyte each time would dominate).
    Machine(const Config& config, std::vector<u8>&& buffer);

    // Runs RUK once with the tail that COMMAND.COM passes for
    // "RUK <arguments>": a blank, then the arguments.
    int Run(const std::string& arguments);
    // Runs with exactly this command tail (without its CR).
    int RunTail(const std::string& tail);
    // Sets up RUK's program prefix for this tail and fresh run state, so that
    // a test can call the core's routines directly, through Call, which
    // returns false when the routine ended the run.
    void Prepare(const std::string& tail);
    template <class F>
    bool Call(F body) {
        current = this;
        if (setjmp(jump) != 0) return false;
        body();
        return true;
    }

    // --- what a run left behind ---
    int exitCode = -1;
    Ending ending = Ending::Exit;
    std::string out;  // standard output of the last run
    std::string err;  // standard error of the last run
    std::vector<Tone> tones;
    int bells = 0;

    // --- the machine ---
    std::vector<u8> memory;
    Shell shell;
    Kernel kernel;
    // The primary shell, the innermost secondary one (prefix 0 at depth 0)
    // and RUK.  Under SvarCOM a shell's prefix is its resident part's.
    ProcessInfo primary, secondary, ruk;
    u16 ReceivingPrefix() const;  // the shell that runs the batch file
    u16 firstBlock = 0x0100;      // the first memory control block (DOS 52h)
    // Whether every shell can go on when RUK has ended: SvarCOM's reloads its
    // transient part from the string that its COMSPEC pointer names, which
    // must be COMSPEC's value (or 0, its fallback).  Other shells always can.
    bool ShellsCanReload() const;
    std::vector<u16> svarcomResidents;  // SvarCOM's resident parts, outermost first

    std::vector<std::string> Environment(u16 prefix) const;  // its strings
    std::vector<std::string> Environment() const { return Environment(ReceivingPrefix()); }
    std::vector<std::string> MasterEnvironment() const { return Environment(primary.prefix); }
    // Replaces a block's bytes, from offset 0; the rest of it is zeroed.
    // SvarCOM then sets its COMSPEC pointer again, as before every command.
    void SetEnvironmentBytes(u16 prefix, const std::string& bytes);
    std::string EnvironmentBytes(u16 prefix) const;
    std::string BlockBytes(u16 segment, u16 capacity) const;
    u16 EnvironmentCapacity(u16 prefix) const;

    u8 Byte(u32 linear) const { return memory[linear]; }
    u16 Word(u32 linear) const { return (u16)(memory[linear] | memory[linear + 1] << 8); }
    void SetByte(u32 linear, u8 v) { memory[linear] = v; }
    void SetWord(u32 linear, u16 v) {
        memory[linear] = (u8)v;
        memory[linear + 1] = (u8)(v >> 8);
    }
    u32 Linear(u16 segment, u16 offset) const { return ((u32)segment << 4) + offset; }

    // DOS
    u8 dosMajor, dosMinor;              // what function 30h reports
    u8 trueMajor = 0, trueMinor = 0;    // function 3306h; 0: a DOS without it
    std::map<std::string, File> files;  // by full upper-case name
    std::string currentDirectory = "C:\\";  // the current drive and its directory
    std::string AbsoluteName(const std::string& name) const;
    struct OpenFile {
        std::string name;
        u32 position = 0;
        bool writable = false;
        bool device = false;  // NUL, CON ...: nothing to read, writes go nowhere
    };
    std::map<u16, OpenFile> handles;
    // Standard input: text (a redirected file) or the keyboard.
    bool stdinIsKeyboard = true;
    std::string stdinText;
    size_t stdinPos = 0;
    bool stdoutIsConsole = true;  // also drawn on the screen
    bool stderrIsConsole = true;
    void WriteHandle(u16 handle, const u8* data, u16 count, u16* error);
    bool ReadStdin(u8* c);

    // Keyboard: the BIOS buffer at 0040:001Eh (15 keys); keys the user
    // types as soon as a program finds the buffer empty; and keys and
    // Ctrl-Breaks at moments of the clock.
    std::deque<u16> typing;
    void Type(const std::string& text);  // by KeyOf: '\r' is Enter, '\x1b' Esc
    void TypeKey(u16 key) { typing.push_back(key); }
    void PressAfter(double seconds, u16 key);  // from the present moment
    void CtrlBreakAfter(double seconds);
    bool StoreKey(u16 key);  // into the BIOS buffer; false when full
    bool NextKey(u8 base, u16* key, bool take);
    u16 ReadKey(u8 base);    // function 00h or 10h: waits
    bool PeekKey(u8 base, u16* key);
    void FlushKeys();
    u16 TakeKey() { return ReadKey(0); }
    bool NothingToCome() const { return typing.empty() && events.empty(); }
    int unreadyLooks = 0;       // input status asked while no key was there
    bool breakSeen = false;     // RUK's own Ctrl-Break handler ran
    bool breakPending = false;  // DOS's handler ran: DOS breaks at its next check
    u32 breakHandler = 0;       // where RUK's handler lives
    u32 ctrlCHandler = 0;       // where RUK's Ctrl-C exit lives

    // Screen, page 0 at B800:0000.
    u8 rows;
    u8 CursorRow() const { return memory[Bios(BiosData::CursorPositions) + 1]; }
    u8 CursorColumn() const { return memory[Bios(BiosData::CursorPositions)]; }
    void SetCursor(u8 row, u8 column);
    u8 ScreenChar(int row, int column) const { return memory[0xB8000 + (row * 80 + column) * 2]; }
    u8 ScreenAttribute(int row, int column) const { return memory[0xB8001 + (row * 80 + column) * 2]; }
    std::string ScreenRow(int row) const;
    void PutCell(u8 row, u8 column, u8 c, int attribute);  // attribute -1: keep
    void Teletype(u8 c);

    // Clock: the date, and microseconds since its midnight; every poll
    // moves the time on.
    u16 year = 2024;
    u8 month = 12, day = 21;
    unsigned long long now = 8ull * 3600 * 1000000;
    void SetTime(int hour, int minute, int second, int hundredths);
    unsigned long long pollStep = 1000;  // what one look at the clock or keyboard takes
    u32 Ticks() const;
    void Poll();                         // a call that reads the clock or a status
    void AdvanceTo(unsigned long long moment);
    void Idle();                         // the time slice given away: on to the next event
    unsigned long long elapsed = 0;      // since the machine was made
    unsigned long long runStart = 0;
    unsigned long long budget = 100ull * 3600 * 1000000;  // a run that waits longer hangs

    // --- date, time and country (the date and time commands) ---
    // The day of week of the date above (0 = Sunday), which DOS works out
    // from the date, so it follows any date a test sets.
    u8 DayOfWeek() const;
    void SetDate(int year, int month, int day);
    // What function 3800h reports: date order (0 month-day-year, 1
    // day-month-year, 2 year-month-day), the first characters of the
    // separator strings (0: an empty string) and the country code.  A DOS
    // without country information fills nothing and leaves BX alone.
    struct Country {
        bool reported = true;
        u16 dateOrder = 0;
        u8 dateSeparator = '-';
        u8 timeSeparator = ':';
        u16 code = 1;
    } country;

    // --- files, drives, disks and programs (the disk, file and program commands) ---
    Disks disks;
    // DOS's canonical form of a name, as truename gives it for a local
    // drive ("C:\DOS\FILE.TXT"); 0, or the error code: 2 a bad character,
    // 3 a drive DOS does not know.  *device: the last name is a device.
    u16 Canonical(const std::string& name, std::string* full, bool* device = nullptr) const;
    bool IsDirectory(const std::string& full) const;  // a root or a directory entry
    u16 NotFound(const std::string& full) const;      // 2 when its folder exists, else 3
    void AddDirectory(const std::string& full);       // with the folders above it
    void SetProgramPath(const std::string& path);     // after RUK's own environment


    // --- video settings (the screen commands and the help screens) ---
    // A VGA: the mode at 0040:0049h, its columns at 4Ah, rows minus one at
    // 84h and character height at 85h; the cursor shape at 60h.  Text modes
    // have 400 scan lines, so a character set of height h gives 400 / h rows.
    u8 border = 0;     // the overscan register
    // DOS's BREAK setting, 0 off (as DOS starts) or 1 on; only stored here,
    // since the simulated DOS looks for a break at function 0Bh alone.
    u8 breakFlag = 0;
    void SetVideoMode(u8 mode);      // as interrupt 10h function 00h
    void LoadRomFont(u8 height);     // 8 or 14, as function 1112h or 1111h
    // Function 06h with AL = 0: the window blanked in the fill attribute;
    // corners as row high, column low, clipped to the screen.
    void ClearWindow(u8 attribute, u16 topLeft, u16 bottomRight);
    u8 Columns() const;
    // One row as runs of one attribute: {1F}text{07}more.
    std::string ScreenRowWithAttributes(int row) const;


    // --- system (memory, printer, versions, processor, restart) ---
    SystemState system;
    void SetConventionalMemory(u16 kilobytes);  // int 12h, and RUK's block ends there
    void PlaceProgram(u16 segment);  // RUK's prefix at a higher paragraph (a UMB above 640 KB too)
    void SetExtendedMemory(u16 kilobytes);  // CMOS 17h and 18h
    void CmosOut(u16 port, u8 value);
    u8 CmosIn(u16 port);
    void ConsoleOut(u8 c);  // the console device: the ANSI driver, if any, then the screen


    // Speaker: timer channel 2 and the gate at port 61h.
    u8 port61 = 0;
    u16 timerCount = 0;
    bool timerLowNext = true;
    unsigned long long toneStart = 0;
    void Out(u16 port, u8 value);
    u8 In(u16 port);

    NO_RETURN void End(Ending how, int code);

private:
    struct Event {
        unsigned long long at;  // elapsed time at which it happens
        u16 key;
        bool ctrlBreak;
    };
    std::vector<Event> events;  // in order of time
    void Schedule(double seconds, u16 key, bool ctrlBreak);
    void Happen(const Event& e);
    int emptyPeeks = 0;  // looks at an empty keyboard since the last other call
    unsigned long long idleSecond = ~0ull;  // the second of the clock of the last idle call
    u16 nextBlock = 0x0100;
    u16 Allocate(u16 paragraphs, u16 owner, const char* name, bool last = false);
    u16 MakeEnvironment(const std::vector<std::string>& strings, u16 size, u16 owner, const char* name = "");
    void MakePrefix(u16 segment, u16 parent, u16 environment, u16 terminateSegment, u16 breakSegment);
    u16 MakeSvarcomResident(u16 segment, u16 environment, u16 outer);
    u16 ComspecValue(u16 environment) const;
    std::jmp_buf jump;
};

}  // namespace sim

#endif
