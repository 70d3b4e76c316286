// A record of any member file with nothing set but its id, for the tests and benchmarks that fill
// member files by hand.
#pragma once

#include <QtEndian>

// A record with an id member gets it there; a record kept as raw bytes carries it in its first word.
template <typename R> R metId(quint32 id) {
    R r;
    if constexpr (requires { r.id; })
        r.id = id;
    else
        qToLittleEndian<quint32>(id, r.bytes.data());
    return r;
}
