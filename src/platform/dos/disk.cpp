// Files, directories, drives and disks, and DOS memory, on DOS.  Each
// service is one small routine described by its registers; those that can
// fail return 0 or the DOS error code, as the carry flag tells.
#include "platform/dos/registers.h"
#include "platform/platform.h"

// AX as the error code when the carry flag is set, else 0.
#define ERROR_CODE "sbb dx,dx" "and ax,dx"

// 3Dh: the handle in *handle (the error code there too on failure).
static u16 Open(u16 function, const char* name, u16* handle);
#pragma aux Open = "int 21h" "mov [bx],ax" ERROR_CODE __parm [__ax] [__dx] [__bx] __value [__ax] __modify [__dx]

u16 DosOpen(const char* name, u8 mode, u16* handle) { return Open((u16)(0x3D00 | mode), name, handle); }

// 3Fh into DS:DX = segment:offset.
static u16 Read(u16 handle, u16 segment, u16 offset, u16 count, u16* read);
#pragma aux Read = \
    "push ds" "mov ds,ax" "mov ah,3Fh" "int 21h" "pop ds" "mov [di],ax" ERROR_CODE \
    __parm [__bx] [__ax] [__dx] [__cx] [__di] __value [__ax] __modify [__dx]

u16 DosReadFar(u16 handle, u16 segment, u16 offset, u16 count, u16* read) {
    return Read(handle, segment, offset, count, read);
}

u16 DosRead(u16 handle, void* data, u16 count, u16* read) {
    return Read(handle, OwnSegment(), (u16)data, count, read);
}

// 40h.
static u16 Write(u16 handle, const void* data, u16 count);
#pragma aux Write = "mov ah,40h" "int 21h" ERROR_CODE __parm [__bx] [__dx] [__cx] __value [__ax] __modify [__dx]

u16 DosWrite(u16 handle, const void* data, u16 count) { return Write(handle, data, count); }

// 42h: the offset in CX:DX, the new position back in DX:AX.
static u16 Seek(u16 function, u16 handle, u16 high, u16 low, u32* position);
#pragma aux Seek = \
    "int 21h" "mov [si],ax" "mov 2[si],dx" ERROR_CODE \
    __parm [__ax] [__bx] [__cx] [__dx] [__si] __value [__ax] __modify [__dx]

u16 DosSeek(u16 handle, u8 method, u32 offset, u32* position) {
    return Seek((u16)(0x4200 | method), handle, (u16)(offset >> 16), (u16)offset, position);
}

// 4300h: the attributes in CX.
static u16 GetAttributes(const char* name, u16* attributes);
#pragma aux GetAttributes = \
    "mov ax,4300h" "int 21h" "mov [bx],cx" ERROR_CODE \
    __parm [__dx] [__bx] __value [__ax] __modify [__cx __dx]

u16 DosGetAttributes(const char* name, u16* attributes) { return GetAttributes(name, attributes); }

// 5700h: the date in DX, the time in CX.
static u32 FileDateTime(u16 handle);
#pragma aux FileDateTime = "mov ax,5700h" "int 21h" "mov ax,cx" __parm [__bx] __value [__dx __ax] __modify [__cx]

u32 DosFileDateTime(u16 handle) { return FileDateTime(handle); }

// 60h: the name at DS:SI, the path into ES:DI.
static u16 Truename(const char* name, u8* path);
#pragma aux Truename = \
    "push ds" "pop es" "mov ah,60h" "int 21h" ERROR_CODE \
    __parm [__si] [__di] __value [__ax] __modify [__dx __es]

u16 DosTruename(const char* name, u8* path) { return Truename(name, path); }

// 19h.
static u8 CurrentDrive();
#pragma aux CurrentDrive = "mov ah,19h" "int 21h" __value [__al] __modify [__ax]

u8 DosCurrentDrive() { return CurrentDrive(); }

// 3305h: DL; before DOS 4, DL as it went in (0).
static u8 BootDrive();
#pragma aux BootDrive = "mov ax,3305h" "xor dx,dx" "int 21h" __value [__dl] __modify [__ax __dx]

u8 DosBootDrive() { return BootDrive(); }

// 36h: AX, BX, CX and DX into the figures, in that order.
static void DiskFree(u8 drive, DiskFigures* figures);
#pragma aux DiskFree = \
    "mov ah,36h" "int 21h" "mov [si],ax" "mov 2[si],bx" "mov 4[si],cx" "mov 6[si],dx" \
    __parm [__dl] [__si] __modify [__ax __bx __cx __dx]

void DosDiskFree(u8 drive, DiskFigures* figures) { DiskFree(drive, figures); }

// 47h: the directory into DS:SI.
static u16 CurrentDirectory(u8 drive, u8* text);
#pragma aux CurrentDirectory = \
    "mov ah,47h" "int 21h" ERROR_CODE __parm [__dl] [__si] __value [__ax] __modify [__dx]

u16 DosCurrentDirectory(u8 drive, u8* text) { return CurrentDirectory(drive, text); }

// 4409h: the device attributes in DX.
static u16 Remote(u8 drive, u16* attributes);
#pragma aux Remote = \
    "mov ax,4409h" "push bx" "mov bl,cl" "int 21h" "pop bx" "mov [bx],dx" ERROR_CODE \
    __parm [__cl] [__bx] __value [__ax] __modify [__dx]

u16 DosRemote(u8 drive, u16* attributes) { return Remote(drive, attributes); }

// 440Dh, 0866h: the media identification into DS:DX.
static u16 MediaId(u8 drive, void* record);
#pragma aux MediaId = \
    "mov ax,440Dh" "mov cx,0866h" "int 21h" ERROR_CODE \
    __parm [__bl] [__dx] __value [__ax] __modify [__cx __dx]

u16 DosMediaId(u8 drive, void* record) { return MediaId(drive, record); }

// 1Ah with the area, then 11h with the FCB: AL.
static u8 FindFirstFcb(const void* fcb, void* area);
#pragma aux FindFirstFcb = \
    "mov ah,1Ah" "int 21h" "mov dx,bx" "mov ah,11h" "int 21h" \
    __parm [__bx] [__dx] __value [__al] __modify [__ax __dx]

u8 DosFindFirstFcb(const void* fcb, void* area) { return FindFirstFcb(fcb, area); }

// 2901h: the name at DS:SI into the FCB at ES:DI; SI where it stopped.
static u8* ParseFcb(u8* text, u8* fcb);
#pragma aux ParseFcb = \
    "push ds" "pop es" "mov ax,2901h" "int 21h" \
    __parm [__si] [__di] __value [__si] __modify [__ax __es]

u8* DosParseFcb(u8* text, u8* fcb) { return ParseFcb(text, fcb); }

// 4Ah, keeping RUK's 64 KB segment (ES names RUK's block), then 48h.
static u16 Allocate(u16 paragraphs, u16* segment);
#pragma aux Allocate = \
    "push bx" "push ds" "pop es" "mov bx,1000h" "mov ah,4Ah" "int 21h" "pop bx" \
    "mov ah,48h" "int 21h" "mov [si],ax" ERROR_CODE \
    __parm [__bx] [__si] __value [__ax] __modify [__bx __dx __es]

u16 DosAllocate(u16 paragraphs, u16* segment) { return Allocate(paragraphs, segment); }

// 52h: the word in front of ES:BX.
static u16 FirstMemoryBlock();
#pragma aux FirstMemoryBlock = \
    "mov ah,52h" "int 21h" "mov ax,es:[bx-2]" __value [__ax] __modify [__bx __es]

u16 DosFirstMemoryBlock() { return FirstMemoryBlock(); }

// Interrupt 25h: sector 0 of the drive into segment:0.  The interrupt
// leaves the flags it was entered with on the stack, and may change any
// register but the segments.
static u32 AbsoluteRead(u8 drive, u16 segment);
#pragma aux AbsoluteRead = \
    "push bp" "push ds" "mov ds,dx" "xor bx,bx" "mov cx,1" "xor dx,dx" "int 25h" \
    "pop dx" "pop ds" "pop bp" "sbb dx,dx" "and ax,dx" "neg dx" \
    __parm [__al] [__dx] __value [__dx __ax] __modify ANY_REGISTER

u32 DiskAbsoluteRead(u8 drive, u16 segment) { return AbsoluteRead(drive, segment); }

// The diskette BIOS, interrupt 13h, cylinder 0, head 0 of the drive in DL,
// the buffer at ES:0: the status byte, 0 when the carry flag came back
// clear.
static u8 Diskette(u16 function, u16 sector, u8 drive, u16 buffer);
#pragma aux Diskette = \
    "push bp" "mov es,bx" "xor bx,bx" "xor dh,dh" "int 13h" "pop bp" "mov al,0" "jnc done" "mov al,ah" "done:" \
    __parm [__ax] [__cx] [__dl] [__bx] __value [__al] __modify ANY_REGISTER

u8 DisketteVerify(u8 drive, u16 segment) {
    Diskette(0x0000, 0, drive, segment);
    return Diskette(0x0401, 0x0001, drive, segment);
}

u8 DisketteWriteTest(u8 drive, u16 segment) { return Diskette(0x0301, 0x0000, drive, segment); }

// EXEC keeps its own routine (exec.asm).
