// Fixed-width integers for code that runs both as a real-mode DOS program
// (g++ -m16, where int and long are 32 bits) and on the host.
#ifndef RUK_PLATFORM_TYPES_H
#define RUK_PLATFORM_TYPES_H

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned int u32;
typedef signed char s8;
typedef short s16;
typedef int s32;

static_assert(sizeof(u16) == 2 && sizeof(u32) == 4, "integer widths");

// Scratch storage that the program fills before it reads it: on DOS it lies
// behind the zeroed data, so start-up does not spend time clearing it.
#ifdef RUK_DOS
#define NOT_ZEROED __attribute__((section(".noinit")))
#else
#define NOT_ZEROED
#endif

// A switch compiled as compares: smaller than a jump table when the cases
// are few and far apart. Only the DOS program counts bytes (and only g++
// knows the attribute).
#ifdef RUK_DOS
#define NO_JUMP_TABLES __attribute__((optimize("no-jump-tables")))
#else
#define NO_JUMP_TABLES
#endif

// Where the compiler's own choice costs the DOS program bytes (each one
// measured): a function that its callers take in, across files under
// link-time optimisation (INLINED, between INLINED_BEGIN and INLINED_END,
// which keep g++ from warning that it might not manage), or one they call
// (OUT_OF_LINE).
#ifdef RUK_DOS
#define INLINED_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wattributes\"")
#define INLINED __attribute__((always_inline))
#define INLINED_END _Pragma("GCC diagnostic pop")
#define OUT_OF_LINE __attribute__((noinline))
#else
#define INLINED_BEGIN
#define INLINED
#define INLINED_END
#define OUT_OF_LINE
#endif

inline u8 Low(u16 w) { return (u8)w; }
inline u8 High(u16 w) { return (u8)(w >> 8); }
inline u16 Word(u8 high, u8 low) { return (u16)(high << 8 | low); }

#endif
