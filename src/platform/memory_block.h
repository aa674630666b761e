// The memory control block: the paragraph in front of each block of memory
// that DOS hands out (the block at segment S has it at S - 1).  The blocks
// follow one another in a chain, each header behind the block before.  The
// offsets of its fields, and its marks.
#ifndef RUK_PLATFORM_MEMORY_BLOCK_H
#define RUK_PLATFORM_MEMORY_BLOCK_H

#include "platform/types.h"

namespace MemoryBlock {

const u16 Mark = 0;   // Middle, or Last for the last block of the chain
const u16 Owner = 1;  // the prefix segment of the program it belongs to; 0: free
const u16 Size = 3;   // its paragraphs, the header not counted
const u16 Name = 8;   // DOS 4 and later: the owner's name, up to 8 characters

const u8 Middle = 'M';
const u8 Last = 'Z';

}  // namespace MemoryBlock

#endif
