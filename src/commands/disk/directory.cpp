// Y: the current directory of a drive and its depth; YE: the current
// drive, or the boot drive.
#include "commands/disk/disk.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

u16 CountLevels(const u8* text) {
    u16 backslashes = 0;
    const u8* end = text;
    for (; *end != 0; end++)
        if (*end == '\\') backslashes++;
    return (u16)(backslashes << 8 | (end - text));  // a path is under 256 characters
}

// YE /X: the drive DOS was started from.
static const LocalSwitch bootDrive = SwitchX;

u16 CurrentDirectory() {
    if (line.eModifier) {
        u8 drive = Given(bootDrive) ? (u8)(DosBootDrive() - 1) : DosCurrentDrive();
        result.text[0] = (u8)('A' + drive);
        result.length = 1;
        return drive;
    }
    u8 drive = 0;  // the current one; 1 is A
    if (line.secondLen) drive = (u8)(FoldKey(PREFIX[line.secondPos]) - 0x40);
    result.text[0] = '\\';
    if (DosCurrentDirectory(drive, result.text + 1) != 0) return 0;
    u16 levels = CountLevels(result.text + 1);
    result.length = (u8)(Low(levels) + 1);
    return Low(levels) ? High(levels) + 1 : 0;
}
