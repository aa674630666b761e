// The assembler of the DOS programs: g++ -B finds it under the name "as".
// It turns the near calls and returns of compiled code into their 16-bit
// forms, gives memory operands 16-bit addressing where they can have it,
// lets returns that restore the same registers share their code, and then
// hands the file to the real assembler.
//
// g++ -m16 emits 32-bit code under an operand-size prefix: "call" pushes a
// 4-byte return address and "ret" pops one.  A .COM program lives in one
// 64 KB segment, so 2 bytes of return address are enough, and "callw" and
// "retw" take 3 and 1 bytes against 6 and 2.  The change is sound only
// while no compiled function reaches up the stack into its caller's frame:
// its arguments all come in registers (-mregparm=3: no fourth argument, no
// variadic function, no structure passed by value), nothing reads the
// return address, and no code makes a far call.  That is checked here, on
// every function, from the call frame information that the compiler emits
// with the code (-fasynchronous-unwind-tables): it states, after each
// instruction that moves the stack pointer, how far it lies below the
// caller's.  The few pushes and pops that it leaves out (a constant loaded
// through the stack, the inline assembly) are counted here.  An operand
// that addresses the return address or anything above it, a pop that would
// take the return address, a far call or return, a call or return in
// inline assembly, and any stack use that the information does not cover
// stop the build with a message that names the function.
//
// Only the compiler's own output (".code16gcc") is changed: hand-written
// assembly is passed on as it is and uses 16-bit calls itself.  An object
// that also carries the program for link-time optimisation (.gnu.lto_
// sections) is linked from that, through a later run of this assembler on
// the optimised whole; the code compiled into it beside is never linked
// and is passed on as it is.
//
//   as [assembler options] FILE.s
#include <cxxabi.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#ifndef REAL_AS
#error "REAL_AS names the real assembler (cmake/DosProgram.cmake defines it)"
#endif

extern char** environ;

namespace {

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

std::string Demangle(const std::string& name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !plain) return name;
    std::string s = plain;
    std::free(plain);
    return s;
}

// The text without its comment; a '#' inside quotes stays.
std::string StripComment(const std::string& s) {
    bool quoted = false;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '"') quoted = !quoted;
        if (s[i] == '#' && !quoted) return s.substr(0, i);
    }
    return s;
}

// Operands split at the commas outside parentheses.
std::vector<std::string> Operands(const std::string& s) {
    std::vector<std::string> out;
    int depth = 0;
    std::string cur;
    for (char c : s) {
        if (c == '(') depth++;
        if (c == ')') depth--;
        if (c == ',' && depth == 0) {
            out.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!Trim(cur).empty()) out.push_back(Trim(cur));
    return out;
}

bool ParseNumber(const std::string& s, long& value) {
    value = 0;
    if (s.empty()) return true;
    char* end = nullptr;
    value = std::strtol(s.c_str(), &end, 0);
    return *end == '\0';
}

// The bytes a memory operand of the instruction covers, or more.
long AccessSize(const std::string& m) {
    if (StartsWith(m, "set")) return 1;
    if ((StartsWith(m, "movz") || StartsWith(m, "movs")) && m.size() == 6)
        return m[4] == 'b' ? 1 : m[4] == 'w' ? 2 : 4;  // movzbl, movswl ...: the source's size
    if (StartsWith(m, "cmov")) return 4;
    switch (m.empty() ? 0 : m.back()) {
        case 'b': return 1;
        case 'w': return 2;
        default: return 4;
    }
}

struct Frame {
    std::string reg = "%esp";  // the register the caller's stack pointer is reckoned from
    long offset = 4;           // the caller's stack pointer less that register
};

class Checker {
public:
    explicit Checker(std::string source) : source_(std::move(source)) {}

    // Checks one line of compiled assembly; returns its 16-bit form, the
    // line itself, or nothing for the frame information, which has served.
    std::string Line(const std::string& raw, unsigned number);

    bool Finish() {
        if (inFunction_) Fault(0, "the file ends inside a function");
        return errors_.empty();
    }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    void Fault(unsigned number, const std::string& what) {
        std::ostringstream m;
        m << source_ << ":" << number << ": ";
        if (!function_.empty()) m << "in " << Demangle(function_) << ": ";
        m << what;
        errors_.push_back(m.str());
    }
    void Directive(const std::string& d, unsigned number);
    std::string Instruction(const std::string& text, unsigned number);
    void Address(const std::string& operand, const std::string& text, unsigned number, long size);
    void Reach(long from, long size, const std::string& text, unsigned number);
    void Known(const std::string& text, unsigned number);

    std::string source_;
    std::vector<std::string> errors_;
    std::string function_;
    std::string label_;
    bool inFunction_ = false;
    bool inlineAsm_ = false;
    Frame frame_;
    std::vector<Frame> remembered_;
    long pending_ = 0;      // pushed since the frame information last spoke
    bool lost_ = false;     // the stack pointer was changed in a way not counted
};

void Checker::Directive(const std::string& d, unsigned number) {
    std::istringstream in(d);
    std::string name;
    in >> name;
    std::string rest;
    std::getline(in, rest);
    auto ops = Operands(Trim(rest));
    if (name == ".type") {
        if (ops.size() == 2 && ops[1] == "@function") function_ = ops[0];
        return;
    }
    if (!StartsWith(name, ".cfi_")) return;
    long v = 0;
    bool moves = true;  // the directive states where the stack pointer is
    if (name == ".cfi_startproc") {
        if (inFunction_) Fault(number, "a function begins inside another");
        inFunction_ = true;
        frame_ = Frame{};
        remembered_.clear();
        if (function_.empty()) function_ = label_;
    } else if (name == ".cfi_endproc") {
        inFunction_ = false;
        function_.clear();
    } else if (name == ".cfi_def_cfa_offset" && ops.size() == 1 && ParseNumber(ops[0], v)) {
        frame_.offset = v;
    } else if (name == ".cfi_adjust_cfa_offset" && ops.size() == 1 && ParseNumber(ops[0], v)) {
        frame_.offset += v;
    } else if (name == ".cfi_def_cfa_register" && ops.size() == 1) {
        frame_.reg = ops[0];
    } else if (name == ".cfi_def_cfa" && ops.size() == 2 && ParseNumber(ops[1], v)) {
        frame_.reg = ops[0];
        frame_.offset = v;
    } else if (name == ".cfi_remember_state") {
        remembered_.push_back(frame_);
        moves = false;
    } else if (name == ".cfi_restore_state") {
        if (remembered_.empty()) {
            Fault(number, "a frame state is restored that was not remembered");
        } else {
            frame_ = remembered_.back();
            remembered_.pop_back();
        }
    } else if (name == ".cfi_offset" || name == ".cfi_restore" || name == ".cfi_rel_offset" ||
               name == ".cfi_sections" || name == ".cfi_same_value" || name == ".cfi_register") {
        moves = false;  // where saved registers lie
    } else {
        Fault(number, "call frame information that this check cannot follow: " + d);
    }
    if (moves) {
        pending_ = 0;
        lost_ = false;
    }
}

// Bytes counted from the caller's stack pointer, as the compiler reckons
// them: -4 to -1 hold the return address, from 0 on lie the caller's
// arguments.  A memory access must stay below -4; an address formed (size
// 0) may point at -4, just past the locals, but not beyond.
void Checker::Reach(long from, long size, const std::string& text, unsigned number) {
    if (size == 0 ? from <= -4 : from + size <= -4) return;
    std::ostringstream m;
    m << "\"" << text << "\" reaches " << from << " from the caller's stack pointer, into "
      << (from >= 0 ? "the arguments on the stack" : "the return address")
      << ": near calls cannot be 16-bit while a function reads its return address or takes "
         "an argument on the stack (a fourth one, variadic ones, or a structure by value)";
    Fault(number, m.str());
}

// The stack pointer's place must be known here.
void Checker::Known(const std::string& text, unsigned number) {
    if (!inFunction_)
        Fault(number, "the stack is used where no call frame information says how deep it is: " + text);
    else if (lost_)
        Fault(number, "the stack is used after a change of the stack pointer that this check cannot follow: " + text);
}

// A memory operand, or (size 0) the address that LEA forms.
void Checker::Address(const std::string& operand, const std::string& text, unsigned number, long size) {
    std::string op = operand;
    size_t colon = op.find(':');
    if (colon != std::string::npos && op[0] == '%') op = op.substr(colon + 1);  // a segment prefix
    size_t open = op.find('(');
    std::string disp = Trim(op.substr(0, open));
    std::string inside = op.substr(open + 1, op.find(')') - open - 1);
    auto parts = Operands(inside);
    std::string base = parts.empty() ? "" : parts[0];
    if (base == "%sp" || base == "%bp") {
        Fault(number, "the stack is addressed through a 16-bit register: " + text);
        return;
    }
    if (base != "%esp" && (base.empty() || base != frame_.reg)) return;
    Known(text, number);
    if (base != frame_.reg) {
        Fault(number, "the stack pointer is used while the frame is reckoned from " + frame_.reg +
                          ", which this check cannot follow: " + text);
        return;
    }
    long d = 0;
    if (!ParseNumber(disp, d)) {
        Fault(number, "a stack operand with a displacement that is not a number: " + text);
        return;
    }
    Reach(d - frame_.offset - (base == "%esp" ? pending_ : 0), size, text, number);
}

// A memory operand with 16-bit addressing, where it has one, else "".
// Real mode limits an offset to FFFFh: a 386 faults on any access whose
// 32-bit offset passes it, so an access that runs has the same offset as
// the sum of the low words, which 16-bit addressing forms.  It takes BX or
// BP, SI or DI, or one of each, with a 16-bit displacement and no scale;
// the default segment (SS with BP, else DS) must stay the same.  LEA is
// arithmetic, not an access, and keeps its 32 bits.
std::string ShortAddress(const std::string& operand) {
    size_t open = operand.find('(');
    if (open == std::string::npos || operand[0] == '$' || operand[0] == '*') return "";
    size_t colon = operand.rfind(':', open);
    std::string segment = colon == std::string::npos ? "" : operand.substr(0, colon + 1);
    std::string disp = operand.substr(segment.size(), open - segment.size());
    size_t close = operand.find(')', open);
    if (close != operand.size() - 1) return "";
    auto parts = Operands(operand.substr(open + 1, close - open - 1));
    long d = 0;
    if (ParseNumber(disp, d) && (d < -32768 || d > 65535)) return "";
    auto wide = [](const std::string& r) -> std::string {
        return r == "%ebx" || r == "%ebp" || r == "%esi" || r == "%edi" ? "%" + r.substr(2) : "";
    };
    if (parts.size() == 1) {
        std::string base = wide(parts[0]);
        return base.empty() ? "" : segment + disp + "(" + base + ")";
    }
    if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && parts[2] != "1")) return "";
    std::string base = wide(parts[0]), index = wide(parts[1]);
    bool baseFirst = (base == "%bx" || base == "%bp") && (index == "%si" || index == "%di");
    bool indexFirst = (index == "%bx") && (base == "%si" || base == "%di");  // DS either way
    if (baseFirst) return segment + disp + "(" + base + "," + index + ")";
    if (indexFirst) return segment + disp + "(" + index + "," + base + ")";
    return "";
}

std::string Checker::Instruction(const std::string& input, unsigned number) {
    std::string text = input;
    std::istringstream in(text);
    std::string mnemonic;
    in >> mnemonic;
    std::string rest;
    std::getline(in, rest);
    rest = Trim(rest);
    auto ops = Operands(rest);

    static const char* const far[] = {"lcall", "lcallw", "lcalll", "lret", "lretw", "lretl", "retf", "retfw", "retfl"};
    for (const char* f : far)
        if (mnemonic == f) Fault(number, "a far call or return in compiled code: " + text);
    bool call = mnemonic == "call" || mnemonic == "calll" || mnemonic == "callw";
    bool ret = mnemonic == "ret" || mnemonic == "retl" || mnemonic == "retw";
    // Inline assembly may call a routine of its own with a 16-bit call;
    // any other call or return there would not match the others.
    if ((call || ret) && inlineAsm_ && !(mnemonic == "callw" && ops.size() == 1 && ops[0][0] != '*'))
        Fault(number, "inline assembly that calls or returns, other than by callw: " + text);
    if ((call || ret) && !inFunction_) Fault(number, "a call or return outside a function: " + text);
    if (ret && !inlineAsm_ && (frame_.reg != "%esp" || frame_.offset + pending_ != 4))
        Fault(number, "a return where the stack pointer does not point at the return address: " + text);
    if ((call || StartsWith(mnemonic, "j")) && pending_ != 0 && !inlineAsm_)
        Fault(number, "a jump or call while the stack holds bytes that the frame information does not count: " + text);

    long size = AccessSize(mnemonic);
    bool lea = StartsWith(mnemonic, "lea");
    bool writesSp = !ops.empty() && (ops.back() == "%esp" || ops.back() == "%sp");
    for (size_t i = 0; i < ops.size(); i++) {
        const std::string& op = ops[i];
        if (op.find('(') != std::string::npos && op[0] != '$')
            Address(op, text, number, lea ? 0 : size);
        else if ((op == "%esp" || op == "%sp") && i + 1 < ops.size() && StartsWith(mnemonic, "mov"))
            Address("0(%esp)", text, number, 0);  // a copy of the stack pointer: the address it holds
    }

    // What the instruction does to the stack pointer, counted until the
    // frame information states it.
    long moved = size;
    if (mnemonic == "pushal" || mnemonic == "popal") moved = 32;
    if (mnemonic == "pushaw" || mnemonic == "popaw") moved = 16;
    if (mnemonic == "push" || mnemonic == "pop" || mnemonic == "pushf" || mnemonic == "popf") {
        if (ops.size() == 1 && ops[0].size() == 4 && StartsWith(ops[0], "%e"))
            moved = 4;
        else
            Fault(number, "a push or pop whose size this check does not know (give it a suffix): " + text);
    }
    long v = 0;
    if (StartsWith(mnemonic, "pop")) {
        Known(text, number);
        Address("0(%esp)", text, number, moved);  // a pop takes what lies at the stack pointer
        pending_ -= moved;
    } else if (StartsWith(mnemonic, "push")) {
        Known(text, number);
        pending_ += moved;
    } else if (writesSp && (mnemonic == "subl" || mnemonic == "addl") && ops.size() == 2 && ops[0][0] == '$' &&
               ParseNumber(ops[0].substr(1), v)) {
        pending_ += mnemonic == "subl" ? v : -v;
    } else if (writesSp && lea && ops[0].find("(%esp)") != std::string::npos &&
               ParseNumber(ops[0].substr(0, ops[0].find('(')), v)) {
        pending_ -= v;
    } else if (writesSp) {
        lost_ = true;  // only frame information can say where it stands now
    }

    // The 16-bit forms.
    if (inlineAsm_) return text;
    if (!lea) {
        bool shorter = false;
        for (auto& op : ops) {
            std::string s = ShortAddress(op);
            if (!s.empty()) {
                op = s;
                shorter = true;
            }
        }
        if (shorter) {
            rest.clear();
            for (auto& op : ops) rest += (rest.empty() ? "" : ", ") + op;
            text = mnemonic + "\t" + rest;
        }
    }
    if (mnemonic == "call" || mnemonic == "calll") {
        // callw: a direct target, or the low word of a register or of the
        // double word in memory, which holds the 16-bit offset.
        if (rest.size() == 5 && StartsWith(rest, "*%e")) rest = "*%" + rest.substr(3);
        return "callw\t" + rest;
    }
    if (mnemonic == "ret" || mnemonic == "retl") return rest.empty() ? "retw" : "retw\t" + rest;
    return text;
}

std::string Checker::Line(const std::string& raw, unsigned number) {
    if (StartsWith(raw, "#APP")) {
        inlineAsm_ = true;
        return raw;
    }
    if (StartsWith(raw, "#NO_APP")) {
        if (pending_ != 0) Fault(number, "inline assembly that leaves the stack pointer moved");
        inlineAsm_ = false;
        return raw;
    }
    std::string text = Trim(StripComment(raw));
    std::string labels;
    // Labels in front of the text.
    for (;;) {
        size_t colon = text.find(':');
        if (colon == std::string::npos || (text[0] == '.' && text.find_first_of(" \t") < colon)) break;
        std::string head = text.substr(0, colon);
        if (head.empty() || head.find_first_of(" \t\"(%$,") != std::string::npos) break;
        label_ = head;
        labels += head + ":";
        if (pending_ != 0 && !inlineAsm_)
            Fault(number, "a label while the stack holds bytes that the frame information does not count: " + head);
        text = Trim(text.substr(colon + 1));
    }
    if (text.empty()) return raw;
    if (text[0] == '.') {
        Directive(text, number);
        return StartsWith(text, ".cfi_") ? std::string() : raw;
    }
    // Several instructions may share a line of inline assembly.
    std::string out = labels;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ';');) {
        part = Trim(part);
        if (!part.empty()) out += (out.size() == labels.size() ? "\t" : "; ") + Instruction(part, number);
    }
    return out;
}

// Returns that restore the same registers share one copy of the pops and
// the return: "popl %ebx; popl %esi; retw" (5 bytes) becomes a 3-byte jump
// to it, where the same pops and return run.  Only a row of two pops or
// more that is met more than once is shared; a row that ends another
// (%esi of %ebx, %esi) runs on into it.  The shared copies lie in a section
// of their own, behind the rest.
void ShareReturnTails(std::vector<std::string>& lines) {
    auto popped = [](const std::string& l) -> std::string {
        return StartsWith(l, "\tpopl\t%e") && l.size() == 10 ? l.substr(6) : std::string();
    };
    struct Row {
        size_t first, ret;
        std::vector<std::string> regs;
    };
    std::vector<Row> rows;
    std::map<std::vector<std::string>, int> count;
    for (size_t i = 0; i < lines.size(); i++) {
        if (lines[i] != "\tretw") continue;
        Row r{i, i, {}};
        while (r.first > 0 && !popped(lines[r.first - 1]).empty()) r.regs.insert(r.regs.begin(), popped(lines[--r.first]));
        if (r.regs.size() < 2) continue;
        rows.push_back(r);
        count[r.regs]++;
    }
    auto name = [](const std::vector<std::string>& regs) {
        std::string n = ".Lnear16_return";
        for (auto& r : regs) n += "_" + r.substr(1);
        return n;
    };
    std::set<std::vector<std::string>> shared;
    for (auto& r : rows)
        if (count[r.regs] >= 2) shared.insert(r.regs);
    if (shared.empty()) return;
    // Each shared row runs on into a shorter one that ends it, where one
    // is made already; the longest come first.  Every row that ends up
    // with a label jumps there, once or more often.
    std::vector<std::string> out{"\t.section\t.text.near16_returns,\"ax\",@progbits",
                                 "\t.type\tnear16_returns, @function", "near16_returns:"};
    std::set<std::vector<std::string>> made;
    std::vector<std::vector<std::string>> order(shared.begin(), shared.end());
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
    for (auto& row : order) {
        size_t k = 0;
        for (; k < row.size(); k++) {
            std::vector<std::string> rest(row.begin() + k, row.end());
            if (made.count(rest)) break;
            out.push_back(name(rest) + ":");
            out.push_back("\tpopl\t" + rest[0]);
            made.insert(rest);
        }
        out.push_back(k < row.size() ? "\tjmp\t" + name({row.begin() + k, row.end()}) : "\tretw");
    }
    for (auto& r : rows) {
        if (!made.count(r.regs)) continue;
        lines[r.first] = "\tjmp\t" + name(r.regs);
        for (size_t i = r.first + 1; i <= r.ret; i++) lines[i].clear();
    }
    out.push_back("\t.size\tnear16_returns, .-near16_returns");
    lines.insert(lines.end(), out.begin(), out.end());
    lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
}

int RunAssembler(std::vector<std::string> args) {
    std::vector<char*> argv;
    std::string path = REAL_AS;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror(REAL_AS);
        return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The input: the last argument that is not an option or an option's value.
    int input = -1;
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& a = args[i];
        if (a == "-o" || a == "-I" || a == "--defsym") {
            i++;
            continue;
        }
        if (!a.empty() && a[0] != '-') input = (int)i;
    }
    if (input < 0) return RunAssembler(args);

    std::ifstream in(args[input]);
    if (!in) return RunAssembler(args);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    bool compiled = false, carriesLto = false;
    for (size_t i = 0; i < lines.size(); i++) {
        if (i < 8 && Trim(lines[i]) == ".code16gcc") compiled = true;
        if (StartsWith(Trim(lines[i]), ".section\t.gnu.lto_")) carriesLto = true;
    }
    if (!compiled || carriesLto) return RunAssembler(args);

    std::string source = "compiled code";
    if (!lines.empty() && lines[0].find(".file") != std::string::npos) {
        size_t a = lines[0].find('"'), b = lines[0].rfind('"');
        if (a != std::string::npos && b > a) source = lines[0].substr(a + 1, b - a - 1);
    }
    Checker checker(source);
    std::vector<std::string> changed;
    for (size_t i = 0; i < lines.size(); i++) {
        std::string l = checker.Line(lines[i], (unsigned)(i + 1));
        if (!l.empty()) changed.push_back(l);
    }
    ShareReturnTails(changed);
    std::string out;
    for (auto& l : changed) out += l + "\n";
    if (!checker.Finish()) {
        for (auto& e : checker.errors()) std::cerr << "near16: " << e << "\n";
        std::cerr << "near16: 16-bit near calls would break this code: the DOS program's build stops here\n";
        return 1;
    }

    std::string temp = args[input] + ".near16-XXXXXX.s";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = mkstemps(name.data(), 2);
    if (fd < 0) {
        std::perror("near16");
        return 1;
    }
    FILE* f = fdopen(fd, "w");
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
    args[input] = name.data();
    int status = RunAssembler(args);
    std::remove(name.data());
    return status;
}
