// ruk-sim: runs RUK on the simulated PC and shows what it did.
//
//   ruk-sim [options] [--] RUK-ARGUMENTS...
//
// The arguments are joined by blanks into the command tail, as
// COMMAND.COM would pass "RUK <arguments>".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/keys.h"
#include "platform/sim/machine.h"

namespace fs = std::filesystem;

static const char usage[] =
    "usage: ruk-sim [options] [--] RUK-ARGUMENTS...\n"
    "  --env NAME=VALUE     a string of the batch file's environment (repeatable)\n"
    "  --env-size BYTES     that environment's size (default 256)\n"
    "  --master NAME=VALUE  a string of the primary shell's environment; the batch\n"
    "                       file then runs in a secondary shell (COMMAND /C)\n"
    "  --master-size BYTES  the primary environment's size (default 512)\n"
    "  --shell NAME         the command processor: msdos (default), freecom, 4dos,\n"
    "                       svarcom, dosbox\n"
    "  --depth N            how many COMMAND /C deep the batch file runs (0 to 2;\n"
    "                       1 when --master is given)\n"
    "  --stdin TEXT         standard input redirected from this text\n"
    "  --stdin-file FILE    standard input redirected from this file\n"
    "  --keys TEXT          keys typed as RUK waits for them (\\r Enter, \\e Esc,\n"
    "                       \\b Backspace, \\t Tab)\n"
    "  --key NAME           one more key typed so: a character, $HHHH (scan code and\n"
    "                       character), or enter, esc, space, tab, backspace,\n"
    "                       shift-tab, ctrl-c, f1 to f12, up, pgup, gray-up,\n"
    "                       gray-pgup, alt-a\n"
    "  --key-at SECONDS:NAME  a key pressed that many seconds after the start\n"
    "  --break-at SECONDS   Ctrl-Break pressed then\n"
    "  --stored NAME        a key already in the BIOS keyboard buffer\n"
    "  --locks N            the keyboard flags at 0040:0017h (16 Scroll, 32 Num, 64 Caps)\n"
    "  --drive-c FOLDER     a host folder as drive C: (files that RUK changes are\n"
    "                       written back; their dates are the host's)\n"
    "  --cd PATH            the current drive and directory (default C:\\)\n"
    "  --drive D:SPC,FREE,BPS,TOTAL  drive D exists, with sectors per cluster, free\n"
    "                       clusters, bytes per sector and total clusters\n"
    "  --label D:TEXT       drive D's volume label (--label D: for none)\n"
    "  --serial D:HEX       drive D's volume serial number\n"
    "  --remote D           drive D is a network drive\n"
    "  --diskette D:STATE   diskette drive A or B: empty (the default), ready,\n"
    "                       protected (write-protected) or broken (no controller)\n"
    "  --program PATH:CODE[:TYPE]  a program that X can run: it ends with that\n"
    "                       return code and termination type (0 to 3)\n"
    "  --free-memory PARAGRAPHS  free memory for allocations and programs\n"
    "  --boot D             the drive DOS was started from (default C)\n"
    "  --date YYYY-MM-DD    the date (default 2024-12-21)\n"
    "  --time HH:MM:SS[.hh] the time (default 08:00:00)\n"
    "  --country ORDER,DATESEP,TIMESEP,CODE  what DOS reports for the country:\n"
    "                       date order (0 m-d-y, 1 d-m-y, 2 y-m-d), the separators\n"
    "                       (one character each, empty for none) and the country\n"
    "                       code (default 0,-,:,1); none: a DOS that reports nothing\n"
    "  --dos X.Y            the DOS version (default 5.0)\n"
    "  --true-dos X.Y       the true DOS version of function 3306h (default: a DOS\n"
    "                       without it)\n"
    "  --memory KB          conventional memory (default 640)\n"
    "  --program-segment HEX  RUK's program prefix at this higher paragraph (at\n"
    "                       A000 or above: loaded high)\n"
    "  --extended KB        extended memory in the CMOS (default 15360)\n"
    "  --printer HEX        the printer status byte (default 90: selected, not busy)\n"
    "  --desqview X.Y       DESQview is running\n"
    "  --4dos X.Y           4DOS is loaded\n"
    "  --windows MODE       none, standard (real or standard mode), enhanced\n"
    "  --objection N        what resident programs answer to Windows' start-up\n"
    "                       broadcast (default 0)\n"
    "  --equipment HEX      the BIOS equipment word (default 0021; bit 1: coprocessor)\n"
    "  --cpu N              processor class 0 (8086), 1 (80186), 2 (80286) or 3 (default)\n"
    "  --ansi               an ANSI console driver is loaded\n"
    "  --model HEX          the ROM model byte (default FC)\n"
    "  --bios-date TEXT     the ROM BIOS date, 8 characters (default 01/10/92)\n"
    "  --reset-flag HEX     the BIOS reset flag at 0040:0072h (1234: warm restart)\n"
    "  --runs N             run the same command N times (default 1)\n"
    "  --tail TEXT          the exact command tail instead of the arguments\n"
    "  --rows N             the screen's rows, 25 (default) to 50\n"
    "  --screen             show the whole screen at the end, each row as runs of\n"
    "                       one attribute: {1F}text{07}more\n";

[[noreturn]] static void Fail(const std::string& message) {
    fprintf(stderr, "ruk-sim: %s\n%s", message.c_str(), usage);
    exit(2);
}

static std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char c = s[++i];
        out += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 'e' ? '\x1b' : c == 'b' ? '\b' : c == 't' ? '\t' : c;
    }
    return out;
}

static u16 KeyNamed(const std::string& name) {
    namespace key = sim::key;
    static const std::pair<const char*, u16> names[] = {
        {"enter", key::Enter}, {"esc", key::Esc}, {"space", key::Space}, {"tab", key::Tab},
        {"backspace", key::Backspace}, {"shift-tab", key::ShiftTab}, {"ctrl-c", key::CtrlC},
        {"up", key::Up}, {"pgup", key::PgUp}, {"gray-up", key::GrayUp}, {"gray-pgup", key::GrayPgUp},
        {"alt-a", key::AltA}, {"f11", key::F11}, {"f12", key::F12},
    };
    for (const auto& n : names)
        if (name == n.first) return n.second;
    if (name.size() >= 2 && name[0] == 'f' && isdigit((unsigned char)name[1])) {
        int n = atoi(name.c_str() + 1);
        if (n >= 1 && n <= 10) return (u16)((0x3A + n) << 8);
    }
    if (name.size() == 5 && name[0] == '$') return (u16)strtoul(name.c_str() + 1, nullptr, 16);
    if (name.size() == 1) return sim::KeyOf((u8)name[0]);
    Fail("unknown key " + name);
}

static std::string Shown(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        char buf[8];
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c < 32 || c >= 127) snprintf(buf, sizeof buf, "\\x%02X", c), out += buf;
        else out += (char)c;
    }
    return out + "\"";
}

// Bytes as text, with those a terminal cannot show as \xHH.
static std::string Plain(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char buf[8];
        if (c >= 32 && c < 127) out += (char)c;
        else snprintf(buf, sizeof buf, "\\x%02X", c), out += buf;
    }
    return out;
}

static void LoadFolder(sim::Machine& m, const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string rel = fs::relative(entry.path(), folder).string();
        std::string name = "C:\\";
        for (char c : rel) name += c == '/' ? '\\' : (char)toupper((unsigned char)c);
        sim::File f;
        if (entry.is_directory()) {
            f.directory = true;
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            f.data = ss.str();
            auto perms = fs::status(entry.path()).permissions();
            f.readOnly = (perms & fs::perms::owner_write) == fs::perms::none;
            // The host's modification time in local time, as DOS keeps it.
            struct stat st;
            if (stat(entry.path().c_str(), &st) != 0) st.st_mtime = 0;
            std::tm local = *std::localtime(&st.st_mtime);
            if (local.tm_year >= 80) {
                f.date = (u16)((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
                f.time = (u16)(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
            }
        }
        m.files[name] = f;
    }
}

static void SaveFolder(const sim::Machine& m, const fs::path& folder) {
    for (const auto& [name, f] : m.files) {
        if (!f.changed || f.directory) continue;
        fs::path path = folder;
        std::string rel = name.substr(3);
        for (char& c : rel) c = c == '\\' ? '/' : c;
        // Keep a host file's own spelling of its name.
        fs::path target = path / rel;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            std::string r = fs::relative(entry.path(), folder).string();
            std::string u;
            for (char c : r) u += (char)toupper((unsigned char)c);
            if (u == rel) target = entry.path();
        }
        std::ofstream out(target, std::ios::binary);
        out << f.data;
    }
}

// "6.22" as major 6 and minor 22.
static void ParseVersion(const std::string& v, u8* major, u8* minor) {
    *major = (u8)atoi(v.c_str());
    size_t dot = v.find('.');
    *minor = dot == std::string::npos ? 0 : (u8)atoi(v.c_str() + dot + 1);
}

static unsigned Hex(const std::string& v) { return (unsigned)strtoul(v.c_str(), nullptr, 16); }

int main(int argc, char** argv) {
    sim::Config config;
    sim::Machine::Country country;
    bool envGiven = false, masterGiven = false, depthGiven = false;
    std::string keys, tail, folder, date, time;
    std::vector<u16> namedKeys, storedKeys;
    std::vector<std::pair<double, int>> timedKeys;  // -1: Ctrl-Break
    int locks = -1;
    std::string stdinText;
    bool stdinRedirected = false, tailGiven = false, wholeScreen = false;
    int runs = 1;
    std::vector<std::string> words;
    // The system's settings: -1 where the machine's own stays.
    int memory = -1, programSegment = -1, extended = -1, printer = -1, equipment = -1;
    int cpu = -1, model = -1, resetFlag = -1, objection = -1;
    u8 trueMajor = 0, trueMinor = 0, dvMajor = 0, dvMinor = 0, fourMajor = 0, fourMinor = 0;
    std::string windows = "none", biosDate;
    bool ansi = false;
    std::vector<std::function<void(sim::Machine&)>> setups;  // applied to the machine once made
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail("missing value for " + a);
            return argv[++i];
        };
        if (a == "--") {
            for (i++; i < argc; i++) words.push_back(argv[i]);
        } else if (a == "--env") {
            if (!envGiven) config.environment.clear();
            envGiven = true;
            config.environment.push_back(value());
        } else if (a == "--env-size") {
            config.environmentSize = (u16)atoi(value().c_str());
        } else if (a == "--master") {
            if (!masterGiven) config.masterEnvironment.clear();
            masterGiven = true;
            config.masterEnvironment.push_back(value());
        } else if (a == "--master-size") {
            config.masterEnvironmentSize = (u16)atoi(value().c_str());
        } else if (a == "--shell") {
            std::string l = value();
            if (l == "msdos") config.shell = sim::Shell::MsDos;
            else if (l == "freecom") config.shell = sim::Shell::FreeCom;
            else if (l == "4dos") config.shell = sim::Shell::FourDos;
            else if (l == "svarcom") config.shell = sim::Shell::SvarCom;
            else if (l == "dosbox") config.shell = sim::Shell::DosBox;
            else Fail("unknown shell " + l);
        } else if (a == "--depth") {
            depthGiven = true;
            config.depth = (u8)atoi(value().c_str());
            if (config.depth > 2) Fail("the depth is 0, 1 or 2");
        } else if (a == "--stdin") {
            stdinText = Unescape(value());
            stdinRedirected = true;
        } else if (a == "--stdin-file") {
            std::ifstream in(value(), std::ios::binary);
            if (!in) Fail("cannot read the standard input file");
            std::stringstream ss;
            ss << in.rdbuf();
            stdinText = ss.str();
            stdinRedirected = true;
        } else if (a == "--keys") {
            keys = Unescape(value());
        } else if (a == "--key") {
            namedKeys.push_back(KeyNamed(value()));
        } else if (a == "--stored") {
            storedKeys.push_back(KeyNamed(value()));
        } else if (a == "--key-at") {
            std::string v = value();
            size_t colon = v.find(':');
            if (colon == std::string::npos) Fail("--key-at wants SECONDS:KEY");
            timedKeys.push_back({atof(v.c_str()), KeyNamed(v.substr(colon + 1))});
        } else if (a == "--break-at") {
            timedKeys.push_back({atof(value().c_str()), -1});
        } else if (a == "--locks") {
            locks = atoi(value().c_str());
        } else if (a == "--drive-c") {
            folder = value();
        } else if (a == "--cd") {
            std::string v = value();
            setups.push_back([v](sim::Machine& m) { m.currentDirectory = m.AbsoluteName(v); });
        } else if (a == "--drive" || a == "--label" || a == "--serial" || a == "--diskette" || a == "--remote" ||
                   a == "--boot") {
            std::string v = value();
            int d = v.empty() ? -1 : toupper((unsigned char)v[0]) - 'A';
            if (d < 0 || d >= 26 || (v.size() > 1 && v[1] != ':')) Fail("bad drive in " + a + " " + v);
            std::string rest = v.size() > 2 ? v.substr(2) : "";
            setups.push_back([a, d, rest](sim::Machine& m) {
                sim::Drive& drive = m.disks.drives[d];
                if (a == "--drive") {
                    unsigned spc, free, bps, total;
                    if (sscanf(rest.c_str(), "%u,%u,%u,%u", &spc, &free, &bps, &total) != 4)
                        Fail("--drive wants D:SPC,FREE,BPS,TOTAL");
                    drive.present = true;
                    drive.sectorsPerCluster = (u16)spc, drive.freeClusters = (u16)free;
                    drive.bytesPerSector = (u16)bps, drive.totalClusters = (u16)total;
                } else if (a == "--label") {
                    drive.label = rest;
                } else if (a == "--serial") {
                    drive.serial = (u32)strtoul(rest.c_str(), nullptr, 16);
                } else if (a == "--remote") {
                    drive.remote = true;
                } else if (a == "--boot") {
                    m.disks.bootDrive = (u8)(d + 1);
                } else {
                    if (d > 1) Fail("--diskette is for A or B");
                    if (rest == "empty") drive.diskette = sim::Diskette::Empty;
                    else if (rest == "ready") drive.diskette = sim::Diskette::Ready;
                    else if (rest == "protected") drive.diskette = sim::Diskette::WriteProtected;
                    else if (rest == "broken") drive.diskette = sim::Diskette::ControllerFailure;
                    else Fail("unknown diskette state " + rest);
                    drive.present = true;
                }
            });
        } else if (a == "--program") {
            std::string v = value();
            size_t colon = v.find(':', 2);  // after a drive's colon
            if (colon == std::string::npos) Fail("--program wants PATH:CODE[:TYPE]");
            std::string path = v.substr(0, colon);
            sim::Program p;
            p.returnCode = (u8)atoi(v.c_str() + colon + 1);
            size_t type = v.find(':', colon + 1);
            if (type != std::string::npos) p.termination = (u8)atoi(v.c_str() + type + 1);
            setups.push_back([path, p](sim::Machine& m) {
                std::string full = m.AbsoluteName(path);
                if (!m.files.count(full)) m.files[full] = sim::File{"program"};
                m.disks.programs[full] = p;
            });
        } else if (a == "--free-memory") {
            u16 paragraphs = (u16)atoi(value().c_str());
            setups.push_back([paragraphs](sim::Machine& m) { m.disks.freeParagraphs = paragraphs; });
        } else if (a == "--date") {
            date = value();
        } else if (a == "--time") {
            time = value();
        } else if (a == "--country") {
            std::string v = value();
            if (v == "none") {
                country.reported = false;
                continue;
            }
            std::vector<std::string> f(1);
            for (char c : v) {
                if (c == ',' && f.size() < 4) f.emplace_back();
                else f.back() += c;
            }
            if (f.size() != 4 || f[0].empty() || f[1].size() > 1 || f[2].size() > 1 || f[3].empty())
                Fail("--country wants ORDER,DATESEP,TIMESEP,CODE or none");
            country.dateOrder = (u16)atoi(f[0].c_str());
            country.dateSeparator = f[1].empty() ? 0 : (u8)f[1][0];
            country.timeSeparator = f[2].empty() ? 0 : (u8)f[2][0];
            country.code = (u16)atoi(f[3].c_str());
        } else if (a == "--dos") {
            ParseVersion(value(), &config.dosMajor, &config.dosMinor);
        } else if (a == "--true-dos") {
            ParseVersion(value(), &trueMajor, &trueMinor);
        } else if (a == "--memory") {
            memory = atoi(value().c_str());
        } else if (a == "--program-segment") {
            programSegment = (int)Hex(value());
        } else if (a == "--extended") {
            extended = atoi(value().c_str());
        } else if (a == "--printer") {
            printer = (int)Hex(value());
        } else if (a == "--desqview") {
            ParseVersion(value(), &dvMajor, &dvMinor);
        } else if (a == "--4dos") {
            ParseVersion(value(), &fourMajor, &fourMinor);
        } else if (a == "--windows") {
            windows = value();
            if (windows != "none" && windows != "standard" && windows != "enhanced") Fail("unknown Windows mode " + windows);
        } else if (a == "--objection") {
            objection = atoi(value().c_str());
        } else if (a == "--equipment") {
            equipment = (int)Hex(value());
        } else if (a == "--cpu") {
            cpu = atoi(value().c_str());
            if (cpu < 0 || cpu > 3) Fail("the processor class is 0, 1, 2 or 3");
        } else if (a == "--ansi") {
            ansi = true;
        } else if (a == "--model") {
            model = (int)Hex(value());
        } else if (a == "--bios-date") {
            biosDate = value();
            if (biosDate.size() != 8) Fail("the BIOS date has 8 characters");
        } else if (a == "--reset-flag") {
            resetFlag = (int)Hex(value());
        } else if (a == "--runs") {
            runs = atoi(value().c_str());
        } else if (a == "--tail") {
            tail = value();
            tailGiven = true;
        } else if (a == "--rows") {
            int rows = atoi(value().c_str());
            if (rows < 25 || rows > 50) Fail("--rows wants 25 to 50");
            config.screenRows = (u8)rows;
        } else if (a == "--screen") {
            wholeScreen = true;
        } else if (a == "--help" || a == "-h") {
            fputs(usage, stdout);
            return 0;
        } else if (a.rfind("--", 0) == 0) {
            Fail("unknown option " + a);
        } else {
            words.push_back(a);
        }
    }
    if (masterGiven && !depthGiven) config.depth = 1;

    sim::Machine m(config);
    m.country = country;
    if (!folder.empty()) {
        if (!fs::is_directory(folder)) Fail("no such folder " + folder);
        LoadFolder(m, folder);
    }
    for (auto& setup : setups) setup(m);
    if (stdinRedirected) {
        m.stdinIsKeyboard = false;
        m.stdinText = stdinText;
    }
    m.Type(keys);
    for (u16 k : namedKeys) m.TypeKey(k);
    for (u16 k : storedKeys) m.StoreKey(k);
    for (const auto& [seconds, k] : timedKeys) {
        if (k < 0) m.CtrlBreakAfter(seconds);
        else m.PressAfter(seconds, (u16)k);
    }
    if (locks >= 0) m.SetByte(sim::Bios(BiosData::ShiftFlags), (u8)locks);
    if (!date.empty()) {
        int y, mo, d;
        if (sscanf(date.c_str(), "%d-%d-%d", &y, &mo, &d) != 3) Fail("bad date " + date);
        m.year = (u16)y, m.month = (u8)mo, m.day = (u8)d;
    }
    if (!time.empty()) {
        int h = 0, mi = 0, s = 0, hh = 0;
        if (sscanf(time.c_str(), "%d:%d:%d.%d", &h, &mi, &s, &hh) < 2) Fail("bad time " + time);
        m.SetTime(h, mi, s, hh);
    }
    m.trueMajor = trueMajor;
    m.trueMinor = trueMinor;
    if (memory >= 0) m.SetConventionalMemory((u16)memory);
    if (programSegment >= 0) {
        // Above the blocks already there, and not over the screen or the ROM.
        bool conventional = programSegment < m.Word(sim::Bios(BiosData::MemorySize)) * 64;
        if (programSegment <= m.ruk.prefix || (!conventional && (programSegment < 0xC000 || programSegment > 0xE000)))
            Fail("the program segment lies above the shells' blocks, below the top of conventional memory or from C000 to E000");
        m.PlaceProgram((u16)programSegment);
    }
    if (extended >= 0) m.SetExtendedMemory((u16)extended);
    if (printer >= 0) m.system.printerStatus = (u8)printer;
    m.system.desqview = Word(dvMajor, dvMinor);
    m.system.fourDos = Word(fourMinor, fourMajor);
    m.system.windowsRealStandard = windows == "standard";
    if (windows == "enhanced") m.system.windowsEnhanced = 3;
    if (objection >= 0) m.system.objection = (u16)objection;
    if (equipment >= 0) m.SetWord(sim::Bios(BiosData::Equipment), (u16)equipment);
    if (cpu >= 0) m.system.processorClass = (u8)cpu;
    m.system.ansiDriver = ansi;
    if (model >= 0) m.SetByte(0xFFFFE, (u8)model);
    for (size_t i = 0; i < biosDate.size(); i++) m.SetByte(0xFFFF5 + (u32)i, (u8)biosDate[i]);
    if (resetFlag >= 0) m.SetWord(sim::Bios(BiosData::ResetFlag), (u16)resetFlag);
    u8 printScreenBefore = m.Byte(sim::Bios(BiosData::PrintScreenStatus));
    std::string arguments;
    for (const std::string& w : words) arguments += (arguments.empty() ? "" : " ") + w;

    std::vector<std::string> screenBefore;
    for (int r = 0; r < m.rows; r++) screenBefore.push_back(m.ScreenRow(r));
    for (int run = 1; run <= runs; run++) {
        if (tailGiven) m.RunTail(tail);
        else m.Run(arguments);
        if (runs > 1) printf("run %d\n", run);
        if (m.ending == sim::Ending::Hang) printf("the run hung: it waited for a key that never came\n");
        else if (m.ending == sim::Ending::Break) printf("DOS ended the run on Ctrl-C or Ctrl-Break\n");
        else if (m.ending == sim::Ending::OldDosExit) printf("ended through interrupt 20h\n");
        else if (m.ending == sim::Ending::Restart)
            printf("the machine restarted, %s (reset flag %04Xh)\n", m.system.restartFlag == 0x1234 ? "warm" : "cold",
                   m.system.restartFlag);
        else printf("exit code: %d\n", m.exitCode);
        printf("standard output: %s\n", Shown(m.out).c_str());
        printf("standard error: %s\n", Shown(m.err).c_str());
        if (m.bells) printf("bells: %d\n", m.bells);
        for (const sim::ChildRun& c : m.disks.runs)
            printf("child: %s, tail %s, FCBs %s %s\n", c.path.c_str(), Shown(c.tail).c_str(), Shown(c.fcb1).c_str(),
                   Shown(c.fcb2).c_str());
        m.disks.runs.clear();
        for (const sim::Tone& t : m.tones)
            printf("tone: %u Hz for %u ms\n", 1193182u / t.divisor, t.microseconds / 1000);
    }
    unsigned long long h = m.now / 10000;
    printf("clock at the end: %04u-%02u-%02u %02llu:%02llu:%02llu.%02llu\n", m.year, m.month, m.day, h / 360000,
           h / 6000 % 60, h / 100 % 60, h % 100);
    printf("keyboard flags: %u\n", m.Byte(sim::Bios(BiosData::ShiftFlags)));
    if (m.system.printerInits) printf("printer initialised\n");
    u8 printScreen = m.Byte(sim::Bios(BiosData::PrintScreenStatus));
    if (printScreen != printScreenBefore) printf("print-screen status: %02Xh\n", printScreen);
    for (u16 function : m.system.broadcasts) printf("Windows broadcast %04Xh\n", function);
    printf("environment (%u bytes):\n", m.EnvironmentCapacity(m.ReceivingPrefix()));
    for (const std::string& s : m.Environment()) printf("  %s\n", Plain(s).c_str());
    if (m.secondary.prefix) {
        printf("master environment (%u bytes):\n", m.EnvironmentCapacity(m.primary.prefix));
        for (const std::string& s : m.MasterEnvironment()) printf("  %s\n", Plain(s).c_str());
    }
    bool header = false;
    for (int r = 0; r < m.rows && !wholeScreen; r++) {  // a run may change the rows
        std::string row = m.ScreenRow(r);
        if (r < (int)screenBefore.size() && row == screenBefore[r]) continue;
        if (!header) printf("screen rows that changed:\n");
        header = true;
        while (!row.empty() && row.back() == ' ') row.pop_back();
        printf("  %2d|%s\n", r, Plain(row).c_str());
    }
    if (wholeScreen) {
        printf("screen (%d rows, cursor at row %d, column %d):\n", m.rows, m.CursorRow(), m.CursorColumn());
        for (int r = 0; r < m.rows; r++) printf("  %2d|%s\n", r, Plain(m.ScreenRowWithAttributes(r)).c_str());
    }
    if (!folder.empty()) SaveFolder(m, folder);
    return 0;
}
