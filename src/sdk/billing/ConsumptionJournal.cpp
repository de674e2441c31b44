#include "sdk/billing/ConsumptionJournal.hpp"

#include "platform/data/Crypto.hpp"
#include "platform/storage/SaveFile.hpp"

#include <algorithm>

namespace ruvid::sdk {

using platform::Purchase;

namespace {

bool namesAny(const std::vector<PurchaseName>& names, const PurchaseName& name) {
    return std::ranges::any_of(names,
                               [&](const PurchaseName& other) { return name.isOfSamePurchase(other); });
}

std::vector<PurchaseName> namesOf(const platform::Billing::Purchases& purchases) {
    std::vector<PurchaseName> names;
    std::ranges::transform(purchases, std::back_inserter(names), &PurchaseName::of);
    return names;
}

} // namespace

ConsumptionJournal::ConsumptionJournal() {
    JournalSave::Content saved = JournalSave::read();
    m_ofEarlierRuns = std::move(saved.noted);
    m_paidOut = std::move(saved.paidOut);
    m_settledBefore = std::move(saved.settledBefore);
}

bool ConsumptionJournal::holds(const Entries& entries, const PurchaseName& name) {
    return std::ranges::any_of(entries,
                               [&](const Entry& entry) { return entry.name.isOfSamePurchase(name); });
}

bool ConsumptionJournal::knows(const PurchaseName& name) const {
    return holds(m_ofEarlierRuns, name) || holds(m_ofThisRun, name) || isPaidOut(name);
}

bool ConsumptionJournal::isPaidOut(const PurchaseName& name) const {
    return holds(m_paidOut, name);
}

void ConsumptionJournal::asked(const Purchase& purchase) {
    const PurchaseName name = PurchaseName::of(purchase);
    if (name.empty()) {
        // One that no listing named has no receipt, and the store can only refuse it.
        if (!purchase.json.empty())
            m_unnamedAsked[purchase.itemId].insert(platform::sha256Hex(asBytes(purchase.json)));
        return;
    }
    if (std::ranges::none_of(m_namedAsked, [&](const Entry& asked) {
            return asked.name == name && asked.itemId == purchase.itemId;
        }))
        m_namedAsked.push_back({.name = name, .itemId = purchase.itemId});
    if (knows(name) || m_settledBefore.contains(name.orderId))
        return;
    m_ofThisRun.push_back({.name = name, .itemId = purchase.itemId});
    write();
    platform::SaveFile::instance().commit();
}

void ConsumptionJournal::paidOut(const PurchaseName& name, const std::string& itemId) {
    if (name.empty())
        return;
    for (Entries* noted : {&m_ofEarlierRuns, &m_ofThisRun})
        std::erase_if(*noted, [&](const Entry& entry) { return entry.name.isOfSamePurchase(name); });
    m_settledBefore.erase(name.orderId);
    const auto paid = std::ranges::find_if(
        m_paidOut, [&](const Entry& entry) { return entry.name.isOfSamePurchase(name); });
    if (paid == m_paidOut.end())
        m_paidOut.push_back({.name = name, .itemId = itemId});
    else
        paid->name.learn(name);
    write();
}

std::vector<ConsumptionJournal::Entry> ConsumptionJournal::owedAfter(const Purchases& listed) {
    const std::vector<PurchaseName> names = namesOf(listed);
    bool forgot = false;
    for (const PurchaseName& name : names)
        forgot = forgetTokenShownElsewhere(name) || forgot;
    const bool learned = learnFrom(names);
    if (learnTokensOfNumbersOnly(listed, names) || learned || forgot)
        write();

    std::vector<Entry> owed;
    std::ranges::copy_if(m_ofEarlierRuns, std::back_inserter(owed),
                         [&](const Entry& entry) { return !namesAny(names, entry.name); });
    return owed;
}

bool ConsumptionJournal::learnFrom(const std::vector<PurchaseName>& listed) {
    bool learned = false;
    for (Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun, &m_paidOut})
        for (Entry& entry : *entries)
            for (const PurchaseName& name : listed)
                if (entry.name.isOfSamePurchase(name))
                    learned = entry.name.learn(name) || learned;
    return learned;
}

/// An earlier version noted a purchase by its order number alone, and a listing that leaves the numbers out
/// names it only by a token that the journal has never seen. The store holds one purchase of a product until
/// it is consumed, so where such a note and such a copy are the only ones of their product, the copy is of
/// the noted purchase: it is still held, and will be credited once, when it is consumed. What this cannot
/// tell: a note whose purchase the store consumed while the report died, and a new purchase of the product
/// listed before any listing in this version credited the note. Those two are taken for one, until a copy
/// shows the new one's order number.
bool ConsumptionJournal::learnTokensOfNumbersOnly(const Purchases& listed,
                                                  const std::vector<PurchaseName>& names) {
    const auto isNumberOnly = [&](const Entry& note) {
        return note.name.tokenDigest.empty() && !namesAny(names, note.name);
    };
    bool learned = false;
    for (Entry& note : m_ofEarlierRuns) {
        if (!isNumberOnly(note) || std::ranges::count_if(m_ofEarlierRuns, [&](const Entry& other) {
                                       return other.itemId == note.itemId && isNumberOnly(other);
                                   }) != 1)
            continue;
        std::vector<const PurchaseName*> unknown;
        for (std::size_t at = 0; at < listed.size(); ++at)
            if (const PurchaseName& name = names[at]; listed[at].itemId == note.itemId &&
                                                      name.orderId.empty() && !name.tokenDigest.empty() &&
                                                      !knows(name))
                unknown.push_back(&name);
        if (unknown.size() == 1)
            learned = note.name.learn(*unknown.front()) || learned;
    }
    return learned;
}

/// The store gives a purchase one order number. A copy that shows a token under another number than the one
/// that the journal took it for has shown that the journal took the token of another purchase for that
/// number's, from a listing that left the numbers out: the two were bought apart, and the note of the number,
/// or its order paid out, goes by the number alone again.
bool ConsumptionJournal::forgetTokenShownElsewhere(const PurchaseName& copy) {
    if (copy.orderId.empty() || copy.tokenDigest.empty())
        return false;
    bool forgot = false;
    for (Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun, &m_paidOut})
        for (Entry& entry : *entries)
            if (entry.name.tokenDigest == copy.tokenDigest && !entry.name.orderId.empty() &&
                entry.name.orderId != copy.orderId) {
                entry.name.tokenDigest.clear();
                forgot = true;
            }
    return forgot;
}

std::optional<PurchaseName> ConsumptionJournal::nameReported(const Purchase& reported,
                                                             const Purchases& listed) {
    PurchaseName name = PurchaseName::of(reported);
    if (forgetTokenShownElsewhere(name))
        write();
    bool known = false;
    const auto learnFrom = [&](const PurchaseName& other) {
        if (name.isOfSamePurchase(other)) {
            name.learn(other);
            known = true;
        }
    };
    for (const Entries* entries : {&m_ofEarlierRuns, &m_ofThisRun, &m_paidOut})
        for (const Entry& entry : *entries)
            learnFrom(entry.name);
    std::ranges::for_each(namesOf(listed), learnFrom);
    if (name.tokenDigest.empty() && !known && !takesUnnamedConsumption(reported))
        return std::nullopt;
    return name;
}

/// A purchase that the game cannot name has been consumed, unless the report is of a noted purchase of the
/// same product, which its note pays at the next start. The store holds one purchase of a product at a time,
/// so the two are seldom under way together. The report's receipt tells which one it is, where it is the
/// listed one.
bool ConsumptionJournal::takesUnnamedConsumption(const Purchase& reported) {
    const std::string& itemId = reported.itemId;
    const auto unnamed = m_unnamedAsked.find(itemId);
    const bool noteUnderWay = std::ranges::any_of(m_namedAsked, [&](const Entry& asked) {
        return asked.itemId == itemId &&
               (holds(m_ofEarlierRuns, asked.name) || holds(m_ofThisRun, asked.name));
    });
    if (unnamed == m_unnamedAsked.end() || noteUnderWay)
        return false;
    std::set<std::string>& receipts = unnamed->second;
    const auto listed = receipts.find(platform::sha256Hex(asBytes(reported.json)));
    receipts.erase(listed != receipts.end() ? listed : receipts.begin());
    if (receipts.empty())
        m_unnamedAsked.erase(unnamed);
    return true;
}

void ConsumptionJournal::write() const {
    JournalSave::Content content{
        .noted = m_ofEarlierRuns, .paidOut = m_paidOut, .settledBefore = m_settledBefore};
    std::ranges::copy(m_ofThisRun, std::back_inserter(content.noted));
    JournalSave::write(content);
}

} // namespace ruvid::sdk
