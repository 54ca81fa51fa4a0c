// The status an order ends with, as the worker reports it and windows receive it in RXData.
#pragma once

enum TOrderStatus : int {
    OrderNew = 0,       // not yet written (also after an answer that failed the checksum test)
    OrderWritten = 1,   // written, answer awaited
    OrderAnswered = 10, // answered, frame and checksum good, answer in RXData
    OrderReserved = 11, // nothing produces it; treated like OrderFailed
    OrderFailed = 14,
};
