/*
 * Holds equally sized elements as raw bytes, whose type is named only when one is read. The block
 * is either allocated here or belongs to the caller; myDeletable tells which, and the destructor
 * and Move free it only when the flag is set. Copying is barred, and moving hands over the flag,
 * so one array at a time owns a block.
 */
#pragma once
// Debian's OpenCASCADE 7.6 package leaves out this header, which the triangulation headers
// include. The members stand in the order and types of the installed library's own class,
// whose compiled code reads them: data, stride, size, whether the array owns its data.

#include <Standard.hxx>
#include <Standard_OutOfMemory.hxx>

template <int TheAlignment = 16>
class NCollection_AliasedArray {
public:
    DEFINE_STANDARD_ALLOC

    explicit NCollection_AliasedArray(Standard_Integer stride) : myStride(stride) {}
    NCollection_AliasedArray(Standard_Integer stride, Standard_Integer length)
        : myStride(stride), mySize(length), myDeletable(true) {
        if (length <= 0) return;
        myData = static_cast<Standard_Byte*>(Standard::AllocateAligned(SizeBytes(), TheAlignment));
        if (myData == nullptr) throw Standard_OutOfMemory("NCollection_AliasedArray");
    }
    // Views the caller's memory from begin without copying it. myDeletable stays false, so that
    // memory must outlive the array.
    template <typename T>
    NCollection_AliasedArray(const T& begin, Standard_Integer length)
        : myData(reinterpret_cast<Standard_Byte*>(const_cast<T*>(&begin))),
          myStride(static_cast<Standard_Integer>(sizeof(T))),
          mySize(length) {}
    NCollection_AliasedArray(const NCollection_AliasedArray&) = delete;
    NCollection_AliasedArray& operator=(const NCollection_AliasedArray&) = delete;
    NCollection_AliasedArray(NCollection_AliasedArray&& other) noexcept
        : myData(other.myData),
          myStride(other.myStride),
          mySize(other.mySize),
          myDeletable(other.myDeletable) {
        // The source still points at the block; clearing its flag keeps the block from being freed
        // twice.
        other.myDeletable = false;
    }
    ~NCollection_AliasedArray() {
        if (myDeletable) Standard::FreeAligned(myData);
    }

    Standard_Integer Stride() const { return myStride; }
    Standard_Integer Size() const { return mySize; }
    Standard_Integer Length() const { return mySize; }
    Standard_Boolean IsEmpty() const { return mySize == 0; }
    // Widening before the product avoids int overflow, as with 24 * 100000000 bytes.
    Standard_Size SizeBytes() const { return size_t(myStride) * size_t(mySize); }

    void Move(NCollection_AliasedArray& other) {
        // A self-move would otherwise free the block and go on pointing at it.
        if (&other == this) return;
        if (myDeletable) Standard::FreeAligned(myData);
        myData = other.myData;
        myStride = other.myStride;
        mySize = other.mySize;
        myDeletable = other.myDeletable;
        other.myDeletable = false;
    }

    // The index is not checked: with a stride of 12, index 3 reads at byte 36.
    template <typename T>
    const T& Value(Standard_Integer index) const {
        return *reinterpret_cast<const T*>(myData + size_t(myStride) * size_t(index));
    }
    template <typename T>
    T& ChangeValue(Standard_Integer index) {
        return *reinterpret_cast<T*>(myData + size_t(myStride) * size_t(index));
    }

protected:
    Standard_Byte* myData = nullptr;
    Standard_Integer myStride = 0;
    Standard_Integer mySize = 0;
    Standard_Boolean myDeletable = false;
};
