// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace qv {

// The texts of many items (the lines of a large report or export) made on
// two cores and used in item order on the calling thread.
//
// make(i, out) appends the text of item i to out; it runs on either thread
// and so may only read what nothing changes until MakeTextsInOrder returns.
// use(i, text) gets the text of each item, in item order, on the calling
// thread. The items go in chunks: the calling thread makes the even chunks
// itself, a helper thread makes the odd ones, each into a slot of its own,
// at most two chunks ahead. A slot belongs to the helper until it is marked
// full and to the calling thread from then until it is marked empty; the
// marks change under the mutex only. Few items, or no thread to be had, are
// made on the calling thread alone, with the same texts.
template <typename Make, typename Use>
void MakeTextsInOrder(std::size_t count, Make make, Use use) {
    constexpr std::size_t ChunkItems = 4096;
    std::string text;
    const auto makeHere = [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            text.clear();
            make(i, text);
            use(i, std::string_view(text));
        }
    };
    if (count < 4 * ChunkItems) return makeHere(0, count);

    struct Slot {
        std::string Text;
        std::vector<std::size_t> Ends;  // where the text of each item of the chunk ends
        bool Full = false;
    };
    std::array<Slot, 2> slots;
    std::mutex mutex;
    std::condition_variable changed;
    bool stop = false;
    std::exception_ptr failure;
    const std::size_t chunks = (count + ChunkItems - 1) / ChunkItems;
    const auto slotOf = [](std::size_t chunk) { return chunk / 2 % 2; };
    const auto helper = [&] {
        try {
            for (std::size_t chunk = 1; chunk < chunks; chunk += 2) {
                Slot& slot = slots[slotOf(chunk)];
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return !slot.Full || stop; });
                    if (stop) return;
                }
                slot.Text.clear();
                slot.Ends.clear();
                const std::size_t end = std::min(count, (chunk + 1) * ChunkItems);
                for (std::size_t i = chunk * ChunkItems; i < end; ++i) {
                    make(i, slot.Text);
                    slot.Ends.push_back(slot.Text.size());
                }
                const std::lock_guard lock(mutex);
                slot.Full = true;
                changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            failure = std::current_exception();
            stop = true;
            changed.notify_all();
        }
    };
    std::thread thread;
    try {
        thread = std::thread(helper);
    } catch (const std::system_error&) {
        return makeHere(0, count);
    }
    // Stops the helper and waits for it however this thread leaves.
    struct Joined {
        std::thread& Thread;
        std::mutex& Mutex;
        std::condition_variable& Changed;
        bool& Stop;
        ~Joined() {
            {
                const std::lock_guard lock(Mutex);
                Stop = true;
                Changed.notify_all();
            }
            Thread.join();
        }
    } joined{thread, mutex, changed, stop};

    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        const std::size_t first = chunk * ChunkItems;
        const std::size_t end = std::min(count, first + ChunkItems);
        if (chunk % 2 == 0) {
            makeHere(first, end);
            continue;
        }
        Slot& slot = slots[slotOf(chunk)];
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return slot.Full || failure; });
            if (failure) std::rethrow_exception(failure);
        }
        std::size_t start = 0;
        for (std::size_t i = first; i < end; ++i) {
            const std::size_t itemEnd = slot.Ends[i - first];
            use(i, std::string_view(slot.Text).substr(start, itemEnd - start));
            start = itemEnd;
        }
        const std::lock_guard lock(mutex);
        slot.Full = false;
        changed.notify_all();
    }
}

}  // namespace qv
