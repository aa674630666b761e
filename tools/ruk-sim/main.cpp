// ruk-sim: runs RUK on the simulated PC and shows what it did.
//
//   ruk-sim [options] [--] RUK-ARGUMENTS...
//
// The arguments are joined by blanks into the command tail, as
// COMMAND.COM would pass "RUK <arguments>".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
    "  --layout NAME        command, command-secondary, dosbox, dosbox-secondary\n"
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
    "                       written back)\n"
    "  --date YYYY-MM-DD    the date (default 2024-12-21)\n"
    "  --time HH:MM:SS[.hh] the time (default 08:00:00)\n"
    "  --dos X.Y            the DOS version (default 5.0)\n"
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

int main(int argc, char** argv) {
    sim::Config config;
    bool envGiven = false, masterGiven = false, layoutGiven = false;
    std::string keys, tail, folder, date, time;
    std::vector<u16> namedKeys, storedKeys;
    std::vector<std::pair<double, int>> timedKeys;  // -1: Ctrl-Break
    int locks = -1;
    std::string stdinText;
    bool stdinRedirected = false, tailGiven = false, wholeScreen = false;
    int runs = 1;
    std::vector<std::string> words;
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
        } else if (a == "--layout") {
            std::string l = value();
            layoutGiven = true;
            if (l == "command") config.layout = sim::Layout::CommandCom;
            else if (l == "command-secondary") config.layout = sim::Layout::CommandComSecondary;
            else if (l == "dosbox") config.layout = sim::Layout::DosBoxPrompt;
            else if (l == "dosbox-secondary") config.layout = sim::Layout::DosBoxSecondary;
            else Fail("unknown layout " + l);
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
        } else if (a == "--date") {
            date = value();
        } else if (a == "--time") {
            time = value();
        } else if (a == "--dos") {
            std::string v = value();
            config.dosMajor = (u8)atoi(v.c_str());
            size_t dot = v.find('.');
            config.dosMinor = dot == std::string::npos ? 0 : (u8)atoi(v.c_str() + dot + 1);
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
    if (masterGiven && !layoutGiven) config.layout = sim::Layout::CommandComSecondary;

    sim::Machine m(config);
    if (!folder.empty()) {
        if (!fs::is_directory(folder)) Fail("no such folder " + folder);
        LoadFolder(m, folder);
    }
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
    if (locks >= 0) m.SetByte(0x417, (u8)locks);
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
        else printf("exit code: %d\n", m.exitCode);
        printf("standard output: %s\n", Shown(m.out).c_str());
        printf("standard error: %s\n", Shown(m.err).c_str());
        if (m.bells) printf("bells: %d\n", m.bells);
        for (const sim::Tone& t : m.tones)
            printf("tone: %u Hz for %u ms\n", 1193182u / t.divisor, t.microseconds / 1000);
    }
    unsigned long long h = m.now / 10000;
    printf("clock at the end: %04u-%02u-%02u %02llu:%02llu:%02llu.%02llu\n", m.year, m.month, m.day, h / 360000,
           h / 6000 % 60, h / 100 % 60, h % 100);
    printf("keyboard flags: %u\n", m.Byte(0x417));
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
