// Result delivery: the result string goes to the result variable, to a
// file (/V@) or nowhere (/V-), and the process ends with the exit code.
#ifndef RUK_CORE_DELIVERY_H
#define RUK_CORE_DELIVERY_H

#include "platform/types.h"

NO_RETURN void DeliverResult(u16 handlerValue);

#endif
