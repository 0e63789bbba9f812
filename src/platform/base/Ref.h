#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

inline namespace base {

/// Anything with identity. Derive with `public virtual Object`, interfaces too, and create with
/// `make`. The count starts at one, so a constructor may hand out `this`; it must not throw
/// afterwards. Destructors only release memory and handles. One thread, so no atomics.
class Object {
public:
    Object() { ++_live; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// How many objects exist, for finding leaks.
    static std::size_t liveCount() { return _live; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    /// Outlives the object for as long as a Weak looks at it.
    struct Anchor {
        const Object* object;
        int users;
    };

    void retain() const { ++_references; }
    void release() const {
        if (--_references == 0) destroy();
    }
    void destroy() const;
    Anchor* shareAnchor() const;
    static void dropAnchor(Anchor* anchor);

    mutable int _references = 1;
    mutable Anchor* _anchor = nullptr;
    static inline std::size_t _live = 0;
};

/// Owns an Object. A plain pointer converts to it, and it converts back. `T` may be incomplete
/// wherever a Ref is only declared, copied, compared or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other._pointer, other._object) {}
    ~Ref() {
        if (_object) _object->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    operator T*() const { return _pointer; }
    void reset() { *this = nullptr; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    template <class U, class... Args>
    friend Ref<U> make(Args&&...);

    Ref(T* pointer, const Object* object) : _pointer(pointer), _object(object) {
        if (_object) _object->retain();
    }
    static Ref adopt(T* pointer) {
        Ref adopted;
        adopted._pointer = pointer;
        adopted._object = pointer;
        return adopted;
    }
    void swap(Ref& other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
    }

    T* _pointer = nullptr;
    const Object* _object = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Observes an Object, and reads as null once that is gone. For pointers up or sideways.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : Weak(pointer, pointer) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Ref<U>& ref) : Weak(ref._pointer, ref._object) {}
    Weak(const Weak& other) : _pointer(other._pointer), _anchor(other._anchor) {
        if (_anchor) ++_anchor->users;
    }
    Weak(Weak&& other) noexcept { swap(other); }
    ~Weak() {
        if (_anchor) Object::dropAnchor(_anchor);
    }

    Weak& operator=(Weak other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _anchor && _anchor->object ? _pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    /// Keeps the object alive for as long as the result is held.
    Ref<T> lock() const { return get() ? Ref<T>(_pointer, _anchor->object) : Ref<T>(); }
    void reset() { *this = nullptr; }

private:
    Weak(T* pointer, const Object* object)
        : _pointer(pointer), _anchor(object ? object->shareAnchor() : nullptr) {}
    void swap(Weak& other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_anchor, other._anchor);
    }

    T* _pointer = nullptr;
    Object::Anchor* _anchor = nullptr;
};

}  // namespace base

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return std::hash<T*>{}(ref.get()); }
};
