// System queries on DOS: memory, printer, versions of DOS and the programs
// that may run around it, the processor probes and the restart; and the
// speaker.
#include "platform/bios_data.h"
#include "platform/dos/registers.h"
#include "platform/platform.h"

// A BIOS interrupt that takes nothing and answers in AX: 11h, 12h.
static u16 Equipment();
#pragma aux Equipment = "push bp" "int 11h" "pop bp" __value [__ax] __modify ANY_REGISTER
static u16 MemorySize();
#pragma aux MemorySize = "push bp" "int 12h" "pop bp" __value [__ax] __modify ANY_REGISTER

u16 EquipmentList() { return Equipment(); }
u16 BiosMemorySize() { return MemorySize(); }

// Interrupt 17h for printer 0: the status in AH.
static u8 Printer(u8 function);
#pragma aux Printer = \
    "push bp" "xor dx,dx" "int 17h" "pop bp" "mov al,ah" __parm [__ah] __value [__al] __modify ANY_REGISTER

u8 PrinterStatus(u8 function) { return Printer(function); }

// The speaker's gate (bits 0 and 1 of port 61h) opened, after channel 2
// of the timer has been made a square wave generator (ports 43h and 42h).
static void Speaker(u16 divisor);
#pragma aux Speaker = \
    "in al,61h" "or al,3" "out 61h,al" "mov al,0B6h" "out 43h,al" \
    "mov al,bl" "out 42h,al" "mov al,bh" "out 42h,al" \
    __parm [__bx] __modify [__ax]

static void Quiet();
#pragma aux Quiet = "in al,61h" "and al,0FCh" "out 61h,al" __modify [__ax]

void SpeakerOn(u16 divisor) { Speaker(divisor); }
void SpeakerOff() { Quiet(); }

// DOS 2B01h with 'DESQ' in CX and DX: AL FFh without DESQview, else the
// version in BX, major high.
static u16 Desqview();
#pragma aux Desqview = \
    "mov ax,2B01h" "mov cx,4445h" "mov dx,5153h" "xor bx,bx" "int 21h" \
    "cmp al,0FFh" "mov ax,0" "je done" "mov al,bh" "mov ah,bl" "done:" \
    __value [__ax] __modify [__bx __cx __dx]

u16 DesqviewVersion() { return Desqview(); }

// Multiplex D44Dh with BX 0: AX 44DDh when 4DOS answers, its version in BX.
static u16 FourDos();
#pragma aux FourDos = \
    "push bp" "mov ax,0D44Dh" "xor bx,bx" "int 2Fh" "pop bp" \
    "cmp ax,44DDh" "mov ax,0" "jne done" "mov ax,bx" "done:" \
    __value [__ax] __modify ANY_REGISTER

u16 FourDosVersion() { return FourDos(); }

// Multiplex, AX as given and the rest 0: AL.
static u8 Multiplex(u16 function);
#pragma aux Multiplex = \
    "push bp" "xor bx,bx" "xor cx,cx" "xor dx,dx" "int 2Fh" "pop bp" \
    __parm [__ax] __value [__al] __modify ANY_REGISTER

u8 WindowsModeCheck(u16 function) { return Multiplex(function); }

// Windows' broadcast as Windows 3.00 sends it for standard mode: DX 1,
// DI 0300h, CX and the pointers ES:BX and DS:SI zero.  The pointers it
// hands back are not ours to keep.
static u16 Broadcast(u16 function);
#pragma aux Broadcast = \
    "push bp" "push ds" "xor bx,bx" "mov es,bx" "mov ds,bx" "xor cx,cx" "mov dx,1" \
    "xor si,si" "mov di,0300h" "int 2Fh" "pop ds" "pop bp" \
    __parm [__ax] __value [__cx] __modify ANY_REGISTER

u16 WindowsBroadcast(u16 function) { return Broadcast(function); }

// An 8086 shifts as often as it is told, so a count of 32 empties the
// byte; later processors take the count modulo 32 and leave it alone.
static u8 Shift();
#pragma aux Shift = "mov al,1" "mov cl,32" "shl al,cl" __value [__al] __modify [__cx]

u8 ShiftProbe() { return Shift(); }

// The flags word with bit 14 set, loaded and read back; the flags as they
// were come back afterwards.  An 8086 and an 80186 keep bits 12 to 15
// set, an 80286 in real mode clear.
static u16 Flags();
#pragma aux Flags = \
    "pushf" "pushf" "pop ax" "or ax,4000h" "push ax" "popf" "pushf" "pop ax" "popf" \
    __value [__ax]

u16 FlagsProbe() { return Flags(); }

// The reset flag at 0040:0072h written with 0 and then with the given one,
// the disk buffers written out (DOS 0Dh), and the jump to F000:FFF0h.
static void Restart(u16 resetFlag);
#pragma aux Restart = \
    "mov ax,40h" "mov es,ax" "mov word ptr es:[72h],0" "mov es:[72h],bx" \
    "mov ah,0Dh" "int 21h" "db 0EAh" "dw 0FFF0h" "dw 0F000h" \
    __parm [__bx] __aborts

RUK_CHECK(ResetFlagAt72h, BiosData::Segment == 0x40 && BiosData::ResetFlag == 0x72);

void RestartMachine(u16 resetFlag) { Restart(resetFlag); }
