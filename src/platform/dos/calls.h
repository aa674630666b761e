// How each call of platform.h is made on DOS, by its registers.  Most are a
// few instructions around an interrupt: the compiler puts them where the
// call stands, loads the arguments straight into the registers the
// interrupt takes, and keeps its own values in the registers it leaves
// alone.  The routines that several places call and that are longer than a
// call stay out of line, in the source named beside them, and are called
// with the registers given here; the compiler keeps whatever else their
// bodies change.  platform.h includes this file on DOS only.
//
// Calls that can fail return 0 for success, or the error code that DOS
// leaves in AX when it sets the carry flag.
#ifndef RUK_PLATFORM_DOS_CALLS_H
#define RUK_PLATFORM_DOS_CALLS_H

#include "platform/bios_data.h"
#include "platform/dos/registers.h"

// AX as the error code when the carry flag is set, else 0.
#define ERROR_CODE "jc failed" "xor ax,ax" "failed:"

// --- the program -------------------------------------------------------------

// Offset 0: the commands take that for granted (PREFIX in core/command_line.h).
extern "C" u8 program_prefix[256];  // startup.asm
inline u8* OwnPrefix() { return program_prefix; }
#pragma aux OwnSegment = "mov ax,ds" __value [__ax] __modify __exact []

extern "C" char scratch_area[];  // behind the stack (startup.asm)
inline char* ScratchArea() { return scratch_area; }

// CopyBytes (program.cpp): DS:SI to ES:DI, lowest byte first.
#pragma aux CopyBytes __parm [__di] [__si] [__cx] __modify __exact [__di __si __cx __es]
#pragma aux FillBytes = \
    "push ds" "pop es" "cld" "rep stosb" \
    __parm [__di] [__al] [__cx] __modify __exact [__di __cx __es]

// 4Ch.  The process ends here, so nothing needs keeping.
#pragma aux Terminate = "mov ah,4Ch" "int 21h" __parm [__al] __aborts
// Interrupt 20h, which DOS 1 knows: CS names the prefix, as a .COM has it.
#pragma aux TerminateOldDos = "int 20h" __aborts

// EXEC (exec.asm): the path at DS:DX, the parameter block at ES:BX.  It
// may come back with any register changed, on DOS 2 and 3 the stack pointer
// too: the routine puts back the segments, the stack and BP.
extern "C" u16 dos_exec(const char* path, const void* block);
#pragma aux dos_exec __parm [__dx] [__bx] __value [__ax] __modify [__bx __cx __dx __si __di __es]
inline u16 DosExec(const char* path, const void* block) { return dos_exec(path, block); }

#pragma aux DosChildReturn = "mov ah,4Dh" "int 21h" __value [__ax] __modify __exact [__ax]
// 30h: AX, BX and CX come back changed.
#pragma aux DosVersion = "mov ax,3000h" "int 21h" __value [__ax] __modify __exact [__ax __bx __cx]
// 3306h (program.cpp): the version in BX, which stays 0 where DOS does not
// know the call; 0 too when DOS sets the carry flag.
#pragma aux DosTrueVersion __value [__bx] __modify __exact [__ax __bx __dx]

// --- far memory --------------------------------------------------------------

// Through far pointers: the compiler loads ES with the segment.
inline u8 PeekByte(u16 segment, u16 offset) { return *(u8 __far*)((__segment)segment :> (u8 __near*)offset); }
inline u16 PeekWord(u16 segment, u16 offset) { return *(u16 __far*)((__segment)segment :> (u16 __near*)offset); }
inline void PokeByte(u16 segment, u16 offset, u8 value) {
    *(u8 __far*)((__segment)segment :> (u8 __near*)offset) = value;
}

// The moves with string instructions: DS:SI to ES:DI, lowest byte first.
// FarRead and FarWrite (program.cpp): segment:offset to RUK's own memory
// and back, the segment in DX.
#pragma aux FarRead __parm [__di] [__dx] [__si] [__cx] __modify __exact [__di __si __cx __es]
#pragma aux FarWrite __parm [__dx] [__di] [__si] [__cx] __modify __exact [__di __si __cx __es]
#pragma aux FarMoveDown = \
    "mov es,dx" "push ds" "mov ds,dx" "cld" "rep movsb" "pop ds" \
    __parm [__dx] [__di] [__si] [__cx] __modify __exact [__di __si __cx __es]
// The scan and the comparison (program.cpp): the segment in DX, the offset
// in DI.
#pragma aux FarFind __parm [__dx] [__di] [__cx] [__ax] __value [__di] __modify __exact [__di __cx __es]
#pragma aux FarEqual __parm [__dx] [__di] [__si] [__cx] __value [__al] __modify __exact [__ax __di __si __cx __es]

// --- DOS memory --------------------------------------------------------------

// 4Ah, keeping RUK's 64 KB segment (ES names RUK's block), then 48h; BX
// comes back changed when either fails.
#pragma aux DosAllocate = \
    "push bx" "push ds" "pop es" "mov bx,1000h" "mov ah,4Ah" "int 21h" "pop bx" \
    "mov ah,48h" "int 21h" "mov [si],ax" ERROR_CODE \
    __parm [__bx] [__si] __value [__ax] __modify __exact [__ax __bx __es]

// 52h: the word in front of ES:BX.
#pragma aux DosFirstMemoryBlock = \
    "mov ah,52h" "int 21h" "mov ax,es:[bx-2]" __value [__ax] __modify __exact [__ax __bx __es]

// --- DOS files ---------------------------------------------------------------

// 3Dh with the mode in AL: the handle in *handle (the error code there too
// on failure).
u16 DosOpenCall(u16 function, const char* name, u16* handle);
#pragma aux DosOpenCall = \
    "int 21h" "mov [bx],ax" ERROR_CODE __parm [__ax] [__dx] [__bx] __value [__ax] __modify __exact [__ax]
inline u16 DosOpen(const char* name, u8 mode, u16* handle) { return DosOpenCall((u16)(0x3D00 | mode), name, handle); }

// 3Fh into DS:DX; the count read in *read (the error code there on failure).
#pragma aux DosRead = \
    "mov ah,3Fh" "int 21h" "mov [di],ax" ERROR_CODE \
    __parm [__bx] [__dx] [__cx] [__di] __value [__ax] __modify __exact [__ax]
#pragma aux DosReadFar = \
    "push ds" "mov ds,ax" "mov ah,3Fh" "int 21h" "pop ds" "mov [di],ax" ERROR_CODE \
    __parm [__bx] [__ax] [__dx] [__cx] [__di] __value [__ax] __modify __exact [__ax]

// 40h (disk.cpp): the handle in BX, the data at DS:DX, the count in CX.
#pragma aux DosWrite __parm [__bx] [__dx] [__cx] __value [__ax] __modify __exact [__ax]

// 42h with the method in AL (disk.cpp): the offset in CX:DX, the new
// position back in DX:AX.
u16 DosSeekCall(u16 function, u16 handle, u32 offset, u32* position);
#pragma aux DosSeekCall __parm [__ax] [__bx] [__cx __dx] [__si] __value [__ax] __modify __exact [__ax __dx]
inline u16 DosSeek(u16 handle, u8 method, u32 offset, u32* position) {
    return DosSeekCall((u16)(0x4200 | method), handle, offset, position);
}

// 4300h: the attributes in CX.
#pragma aux DosGetAttributes = \
    "mov ax,4300h" "int 21h" "mov [bx],cx" ERROR_CODE \
    __parm [__dx] [__bx] __value [__ax] __modify __exact [__ax __cx]

// 5700h: the date in DX, the time in CX.
#pragma aux DosFileDateTime = \
    "mov ax,5700h" "int 21h" "mov ax,cx" __parm [__bx] __value [__dx __ax] __modify __exact [__ax __cx __dx]

// 60h: the name at DS:SI, the path into ES:DI.
#pragma aux DosTruename = \
    "push ds" "pop es" "mov ah,60h" "int 21h" ERROR_CODE \
    __parm [__si] [__di] __value [__ax] __modify __exact [__ax __es]

// --- DOS drives and directories ----------------------------------------------

#pragma aux DosCurrentDrive = "mov ah,19h" "int 21h" __value [__al] __modify __exact [__ax]
// 3305h: DL; before DOS 4, DL as it went in (0).
#pragma aux DosBootDrive = "mov ax,3305h" "xor dx,dx" "int 21h" __value [__dl] __modify __exact [__ax __dx]

// 36h: AX, BX, CX and DX into the figures, in that order.
#pragma aux DosDiskFree = \
    "mov ah,36h" "int 21h" "mov [si],ax" "mov 2[si],bx" "mov 4[si],cx" "mov 6[si],dx" \
    __parm [__dl] [__si] __modify __exact [__ax __bx __cx __dx]

// 47h: the directory into DS:SI.
#pragma aux DosCurrentDirectory = \
    "mov ah,47h" "int 21h" ERROR_CODE __parm [__dl] [__si] __value [__ax] __modify __exact [__ax]

// 4409h, the drive in BL: the device attributes in DX.
#pragma aux DosRemote = \
    "mov ax,4409h" "int 21h" "mov [si],dx" ERROR_CODE \
    __parm [__bl] [__si] __value [__ax] __modify __exact [__ax __dx]

// 440Dh, 0866h: the media identification into DS:DX.
#pragma aux DosMediaId = \
    "mov ax,440Dh" "mov cx,0866h" "int 21h" ERROR_CODE \
    __parm [__bl] [__dx] __value [__ax] __modify __exact [__ax __cx]

// --- DOS file control blocks -------------------------------------------------

// 1Ah with the area, then 11h with the FCB: AL.
#pragma aux DosFindFirstFcb = \
    "mov ah,1Ah" "int 21h" "mov dx,bx" "mov ah,11h" "int 21h" \
    __parm [__bx] [__dx] __value [__al] __modify __exact [__ax __dx]

// 2901h: the name at DS:SI into the FCB at ES:DI; SI where it stopped.
#pragma aux DosParseFcb = \
    "push ds" "pop es" "mov ax,2901h" "int 21h" \
    __parm [__si] [__di] __value [__si] __modify __exact [__ax __si __es]

// --- DOS console -------------------------------------------------------------

// 02h and 09h (services.cpp): the character in DL, the text at DS:DX.
#pragma aux DosDisplayChar __parm [__dx] __modify __exact [__ax]
#pragma aux DosDisplayString __parm [__dx] __modify __exact [__ax]

// 06h, or 0C06h (flush first), in AX (services.cpp).
u16 DosDirectInputCall(u16 function);
#pragma aux DosDirectInputCall __parm [__ax] __value [__ax] __modify __exact [__ax __dx]
inline u16 DosDirectInput(bool flushFirst) { return DosDirectInputCall(flushFirst ? 0x0C06 : 0x0600); }

// 0Ah: a line into the buffer, with DOS's editing.
#pragma aux DosBufferedInput = "mov ah,0Ah" "int 21h" __parm [__dx] __modify __exact [__ax]
// 0Bh: the input status; DOS acts on a pending break on the way.
#pragma aux DosCheckInput = "mov ah,0Bh" "int 21h" __modify __exact [__ax]
// 0C00h: the keyboard buffer emptied.
#pragma aux DosFlushKeyboard = "mov ax,0C00h" "int 21h" __modify __exact [__ax]

// 4400h: the device information word in DX, 0 when DOS refuses.
#pragma aux DosDeviceInfo = \
    "mov ax,4400h" "int 21h" "jnc known" "xor dx,dx" "known:" \
    __parm [__bx] __value [__dx] __modify __exact [__ax __dx]

// 4406h on handle 0: AL FFh when a character is ready.
u8 DosInputStatus();
#pragma aux DosInputStatus = "mov ax,4406h" "xor bx,bx" "int 21h" __value [__al] __modify __exact [__ax __bx]
inline bool DosInputReady() { return DosInputStatus() != 0; }

// --- interrupt vectors and Ctrl-Break ----------------------------------------

// 35h: the vector as ES:BX.
#pragma aux DosGetVector = \
    "mov ah,35h" "int 21h" "mov dx,es" "xchg ax,bx" \
    __parm [__al] __value [__dx __ax] __modify __exact [__ax __bx __dx __es]
// 25h: the vector from DS:DX.
#pragma aux DosSetVector = \
    "mov ah,25h" "push ds" "mov ds,cx" "int 21h" "pop ds" \
    __parm [__al] [__cx __dx] __modify __exact [__ax]

// 3300h and 3301h: the break flag in DL.
#pragma aux DosGetBreakFlag = "mov ax,3300h" "int 21h" __value [__dl] __modify __exact [__ax __dx]
#pragma aux DosSetBreakFlag = "mov ax,3301h" "int 21h" __parm [__dl] __modify __exact [__ax]

// The Ctrl-Break handler and its flag, and the Ctrl-C exit (break.asm).
extern "C" void break_handler();
extern "C" volatile u8 break_seen;
extern "C" void ctrl_c_handler();

inline u32 BreakHandler() { return (u32)(void __far*)break_handler; }  // CS:offset
inline bool BreakSeen() { return break_seen != 0; }
inline u32 CtrlCHandler() { return (u32)(void __far*)ctrl_c_handler; }  // CS:offset

// --- the clock ---------------------------------------------------------------

// 2Ah and 2Ch (clock.cpp): the date, with the day of the week stored at
// BX, and the time.
#pragma aux DosGetDate __parm [__bx] __value [__dx __ax] __modify __exact [__ax __cx __dx]
#pragma aux DosGetTime __value [__dx __ax] __modify __exact [__ax __cx __dx]

// 3800h: the buffer at DS:DX, the country code in BX; 0 on failure.
#pragma aux DosCountryInfo = \
    "mov ax,3800h" "xor bx,bx" "int 21h" "jnc known" "xor bx,bx" "known:" \
    __parm [__dx] __value [__bx] __modify __exact [__ax __bx]

// The tick count (clock.cpp).
#pragma aux BiosTicks __value [__dx __ax] __modify __exact [__ax __dx __es]

// CMOS locations 18h and 17h through ports 70h and 71h, with interrupts
// off between the choice of a location and its reading.
#pragma aux CmosExtendedMemory = \
    "pushf" "cli" "mov al,18h" "out 70h,al" "in al,71h" "mov ah,al" \
    "mov al,17h" "out 70h,al" "in al,71h" "popf" \
    __value [__ax] __modify __exact [__ax]

// --- BIOS video --------------------------------------------------------------

// Some BIOSes change BP, SI or DI in these calls: each routine keeps BP
// itself and tells the compiler the rest may change.  Each loads only the
// registers its function reads; page 0 is BH = 0.
#pragma aux VideoSetMode = "xor ah,ah" "push bp" "int 10h" "pop bp" __parm [__al] __modify ANY_REGISTER
// 01h, with AL 0.
#pragma aux VideoSetCursorShape = \
    "mov ax,0100h" "push bp" "int 10h" "pop bp" __parm [__cx] __modify ANY_REGISTER

// 02h and 03h (video.cpp): the position in DX, row high.
void VideoSetCursorCall(u16 position);
#pragma aux VideoSetCursorCall __parm [__dx] __modify ANY_REGISTER
inline void VideoSetCursor(u8 row, u8 column) { VideoSetCursorCall(Word(row, column)); }
#pragma aux VideoGetCursor __value [__dx] __modify ANY_REGISTER

// 03h: the shape in CX.
#pragma aux VideoCursorShape = \
    "mov ah,3" "xor bx,bx" "push bp" "int 10h" "pop bp" __value [__cx] __modify ANY_REGISTER

// 06h, AL = 0: the window from CX to DX blanked in the attribute in BH.
#pragma aux VideoClearWindow = \
    "mov bh,al" "mov ax,0600h" "push bp" "int 10h" "pop bp" __parm [__al] [__cx] [__dx] __modify ANY_REGISTER

#pragma aux VideoReadCell = \
    "mov ah,8" "xor bx,bx" "push bp" "int 10h" "pop bp" __value [__ax] __modify ANY_REGISTER
#pragma aux VideoWriteCell = \
    "mov ah,9" "xor bh,bh" "push bp" "int 10h" "pop bp" __parm [__al] [__bl] [__cx] __modify ANY_REGISTER
#pragma aux VideoWriteChar = \
    "mov ah,0Ah" "xor bx,bx" "push bp" "int 10h" "pop bp" __parm [__al] [__cx] __modify ANY_REGISTER
#pragma aux VideoTeletype = \
    "mov ah,0Eh" "xor bx,bx" "push bp" "int 10h" "pop bp" __parm [__al] __modify ANY_REGISTER
#pragma aux VideoGetMode = "mov ah,0Fh" "push bp" "int 10h" "pop bp" __value [__al] __modify ANY_REGISTER

// 1001h: the colour in BH; 1008h: the colour back in BH.
#pragma aux VideoSetBorder = \
    "mov bh,al" "mov ax,1001h" "push bp" "int 10h" "pop bp" __parm [__al] __modify ANY_REGISTER
#pragma aux VideoGetBorder = "mov ax,1008h" "push bp" "int 10h" "pop bp" __value [__bh] __modify ANY_REGISTER

// BL = 0: block 0.
#pragma aux VideoLoadRomFont = \
    "mov ah,11h" "xor bx,bx" "push bp" "int 10h" "pop bp" __parm [__al] __modify ANY_REGISTER

// --- BIOS keyboard -----------------------------------------------------------

#pragma aux KeyboardRead = "push bp" "int 16h" "pop bp" __parm [__ah] __value [__ax] __modify ANY_REGISTER

// 01h or 11h: the zero flag clear when a key waits, AX the key.
bool KeyboardPeekCall(u8 function, u16* key);
#pragma aux KeyboardPeekCall = \
    "push bx" "push bp" "int 16h" "pop bp" "pop bx" "mov [bx],ax" "mov al,0" "jz done" "inc ax" "done:" \
    __parm [__ah] [__bx] __value [__al] __modify ANY_REGISTER
inline bool KeyboardPeek(u8 base, u16* key) { return KeyboardPeekCall((u8)(base + 1), key); }

// 05h: AL 0 when the key went in.
u8 KeyboardStoreCall(u16 key);
#pragma aux KeyboardStoreCall = \
    "mov ah,5" "push bp" "int 16h" "pop bp" __parm [__cx] __value [__al] __modify ANY_REGISTER
inline bool KeyboardStore(u16 key) { return KeyboardStoreCall(key) == 0; }

// --- disks below the file system ---------------------------------------------

// Interrupt 25h: sector 0 of the drive into segment:0.  The interrupt
// leaves the flags it was entered with on the stack, and may change any
// register but the segments.
#pragma aux DiskAbsoluteRead = \
    "push bp" "push ds" "mov ds,dx" "xor bx,bx" "mov cx,1" "xor dx,dx" "int 25h" \
    "pop dx" "pop ds" "pop bp" "sbb dx,dx" "and ax,dx" "neg dx" \
    __parm [__al] [__dx] __value [__dx __ax] __modify ANY_REGISTER

// The diskette BIOS (disk.cpp): AX the function, CX the sector, DL the
// drive, BX the buffer's segment.
u8 DisketteCall(u16 function, u16 sector, u8 drive, u16 buffer);
#pragma aux DisketteCall __parm [__ax] [__cx] [__dx] [__bx] __value [__al] __modify ANY_REGISTER
inline u8 DisketteVerify(u8 drive, u16 segment) {
    DisketteCall(0x0000, 0, drive, segment);
    return DisketteCall(0x0401, 0x0001, drive, segment);
}
inline u8 DisketteWriteTest(u8 drive, u16 segment) { return DisketteCall(0x0301, 0x0000, drive, segment); }

// --- the rest of the BIOS ----------------------------------------------------

// A BIOS interrupt that takes nothing and answers in AX: 11h, 12h.
#pragma aux EquipmentList = "push bp" "int 11h" "pop bp" __value [__ax] __modify ANY_REGISTER
#pragma aux BiosMemorySize = "push bp" "int 12h" "pop bp" __value [__ax] __modify ANY_REGISTER

// Interrupt 17h for printer 0: the status in AH.
#pragma aux PrinterStatus = \
    "push bp" "xor dx,dx" "int 17h" "pop bp" "mov al,ah" __parm [__ah] __value [__al] __modify ANY_REGISTER

// The reset flag at 0040:0072h written with 0 and then with the given one,
// the disk buffers written out (DOS 0Dh), and the jump to F000:FFF0h.
#pragma aux RestartMachine = \
    "mov ax,40h" "mov es,ax" "mov word ptr es:[72h],0" "mov es:[72h],bx" \
    "mov ah,0Dh" "int 21h" "db 0EAh" "dw 0FFF0h" "dw 0F000h" \
    __parm [__bx] __aborts
RUK_CHECK(ResetFlagAt72h, BiosData::Segment == 0x40 && BiosData::ResetFlag == 0x72);

// --- programs around RUK -----------------------------------------------------

// DOS 2B01h with 'DESQ' in CX and DX: AL FFh without DESQview, else the
// version in BX, major high.
#pragma aux DesqviewVersion = \
    "mov ax,2B01h" "mov cx,4445h" "mov dx,5153h" "xor bx,bx" "int 21h" \
    "cmp al,0FFh" "mov ax,0" "je done" "mov al,bh" "mov ah,bl" "done:" \
    __value [__ax] __modify [__bx __cx __dx]

// Multiplex D44Dh with BX 0: AX 44DDh when 4DOS answers, its version in BX.
#pragma aux FourDosVersion = \
    "push bp" "mov ax,0D44Dh" "xor bx,bx" "int 2Fh" "pop bp" \
    "cmp ax,44DDh" "mov ax,0" "jne done" "mov ax,bx" "done:" \
    __value [__ax] __modify ANY_REGISTER

// The multiplex calls for Windows (system.cpp): the function in AX; AL,
// and the broadcast's CX, back.
#pragma aux WindowsModeCheck __parm [__ax] __value [__al] __modify ANY_REGISTER
#pragma aux WindowsBroadcast __parm [__ax] __value [__cx] __modify ANY_REGISTER

// Idle time given away: interrupt 28h, then multiplex 1680h.
#pragma aux ReleaseTimeSlice = "push bp" "int 28h" "mov ax,1680h" "int 2Fh" "pop bp" __modify ANY_REGISTER

// --- ports: the speaker ------------------------------------------------------

// The speaker's gate (bits 0 and 1 of port 61h) opened, after channel 2
// of the timer has been made a square wave generator (ports 43h and 42h).
#pragma aux SpeakerOn = \
    "in al,61h" "or al,3" "out 61h,al" "mov al,0B6h" "out 43h,al" \
    "mov al,bl" "out 42h,al" "mov al,bh" "out 42h,al" \
    __parm [__bx] __modify __exact [__ax]
#pragma aux SpeakerOff = "in al,61h" "and al,0FCh" "out 61h,al" __modify __exact [__ax]

// --- CPU probes --------------------------------------------------------------

// An 8086 shifts as often as it is told, so a count of 32 empties the
// byte; later processors take the count modulo 32 and leave it alone.
#pragma aux ShiftProbe = "mov al,1" "mov cl,32" "shl al,cl" __value [__al] __modify __exact [__ax __cx]

// The flags word with bit 14 set, loaded and read back; the flags as they
// were come back afterwards.  An 8086 and an 80186 keep bits 12 to 15
// set, an 80286 in real mode clear.
#pragma aux FlagsProbe = \
    "pushf" "pushf" "pop ax" "or ax,4000h" "push ax" "popf" "pushf" "pop ax" "popf" \
    __value [__ax] __modify __exact [__ax]

#endif
