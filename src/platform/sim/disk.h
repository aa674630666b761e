// The simulated PC's drives and programs: what DOS knows of each drive
// (disk figures, volume label, media identification, remote or local), the
// diskette drives as the BIOS answers them, memory blocks handed out by
// DOS, and child programs that EXEC runs.  The files themselves are the
// Machine's file map (machine.h); each Machine holds one Disks.
#ifndef RUK_PLATFORM_SIM_DISK_H
#define RUK_PLATFORM_SIM_DISK_H

#include <map>
#include <string>
#include <vector>

#include "platform/types.h"

namespace sim {

// What the BIOS finds in a diskette drive (A or B).
enum class Diskette : u8 {
    Ready,              // a readable diskette, not write-protected
    WriteProtected,     // readable; a write answers 03h
    Empty,              // no diskette: every access times out (80h)
    ControllerFailure,  // the controller does not answer (20h)
};

struct Drive {
    bool present = false;  // DOS knows the drive letter
    // Disk figures as function 36h reports them.
    u16 sectorsPerCluster = 4;
    u16 freeClusters = 1000;
    u16 bytesPerSector = 512;
    u16 totalClusters = 4000;
    // Current directory, as function 47h gives it ("DOS\\UTIL", "" for the
    // root).  The current drive's is the Machine's currentDirectory instead.
    std::string directory;
    // The volume-label entry of the root directory, blank-padded to 11
    // characters by the search; empty: the disk has none.
    std::string label;
    // The media identification record (function 440Dh, 0866h).
    bool mediaId = true;  // false: the request fails
    u32 serial = 0x12345678;
    std::string mediaLabel = "NO NAME";
    std::string fileSystem = "FAT16";
    bool remote = false;
    std::string networkName;  // e.g. "\\\\SERVER\\SHARE": truename then names it so
    // Diskette drives only.
    Diskette diskette = Diskette::Ready;
    int changeLine = 0;  // verifies that first answer 06h (diskette changed)
};

// A program that EXEC can run: it ends at once as told.
struct Program {
    u8 returnCode = 0;
    u8 termination = 0;       // 0 normal, 1 Ctrl-C, 2 critical error, 3 resident
    u16 paragraphs = 0x100;   // memory it needs to load
};

// What one child saw when it started.
struct ChildRun {
    std::string path;  // the full name DOS ran
    u16 environment;   // the parameter block's environment segment
    std::string tail;  // its program prefix from 80h: length byte, text, CR
    std::string fcb1;  // the first 12 bytes of its FCBs (drive, name, extension)
    std::string fcb2;
};

struct Disks {
    Disks();  // drives A (no diskette in it) and C
    Drive drives[26];
    std::map<std::string, Program> programs;  // by full upper-case name
    std::vector<ChildRun> runs;
    u16 childReturn = 0;  // what function 4Dh reports once
    u8 bootDrive = 3;     // function 3305h: 1 = A
    // DOS memory: paragraphs free for function 48h and for children.
    u16 freeParagraphs = 0x8000;
    u16 nextSegment = 0x9000;
    // The services asked, in order, with the drive: "36h C", "int13/04 A" ...
    std::vector<std::string> calls;
};

// DOS function 29h with "skip leading separators": fills the FCB from the
// text at i and returns where the parse stopped.
size_t ParseFileName(const std::string& s, size_t i, u8* fcb);

}  // namespace sim

#endif
