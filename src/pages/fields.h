// Field lists of the pages: one call stores or loads several members, arrays element by element in memory order.
#pragma once

#include <cstdint>
#include <type_traits>

// The empty marker of every integer value of the test pages: no value there.
inline constexpr std::int32_t kEmptyMarker = 1000;

// Archive is ArchiveWriter (with const members) or ArchiveReader (with
// non-const members): a page writes its field list once, as a template over
// the direction. An array [2][12] goes row by row, as the state files hold it.
template <class Archive, class T>
void ArchiveFields(Archive& ar, T& value)
{
    if constexpr (std::is_array_v<T>) {
        for (auto& element : value)
            ArchiveFields(ar, element);
    } else {
        ar.Field(value);
    }
}

template <class Archive, class T, class... Rest>
void ArchiveFields(Archive& ar, T& first, Rest&... rest)
{
    ArchiveFields(ar, first);
    (ArchiveFields(ar, rest), ...);
}

// Every element of an integer array, of any rank, set to one value.
template <class T, class V>
void FillAll(T& values, V value)
{
    if constexpr (std::is_array_v<T>) {
        for (auto& element : values)
            FillAll(element, value);
    } else {
        values = value;
    }
}
