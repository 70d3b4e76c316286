// Ed25519 verification with libcrypto's big numbers and SHA-512: the point arithmetic of the curve
// in extended coordinates. Speed is no concern (one check per package); constant time is not needed,
// as only public values are involved.
#include "platform/nsEd25519.h"

#include <memory>
#include <openssl/bn.h>
#include <openssl/evp.h>

namespace {
struct BnVrij {
    void operator()(BIGNUM *b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnVrij>;
Bn nieuw() { return Bn(BN_new()); }

// A point in extended coordinates: x = X/Z, y = Y/Z and T = XY/Z. Code that changes X or Y must
// keep T in step, because the addition reads it.
struct Punt {
    Bn X = nieuw(), Y = nieuw(), Z = nieuw(), T = nieuw();
};

// Holds the curve's constants and one scratch context that its calculations share, so one object
// serves one thread at a time.
class Kromme {
public:
    Kromme() : m_ctx(BN_CTX_new()) {
        // BN_new gives zero, so setting bit 255 and taking off 19 makes p = 2^255 - 19. The
        // constants below are all computed modulo this p, so it comes first.
        BN_set_bit(m_p.get(), 255);
        BN_sub_word(m_p.get(), 19);
        BIGNUM *l = m_l.get();
        // Given a pointer that is not null, BN_hex2bn fills that number instead of making a new
        // one, so m_l stays the owner. The value is the order of the base point.
        BN_hex2bn(&l, "1000000000000000000000000000000014def9dea2f79cd65812631a5cf5d3ed");
        // d = -121665 / 121666, and 2d for the addition.
        Bn a = getal(121665), b = getal(121666);
        BN_mod_inverse(b.get(), b.get(), m_p.get(), m_ctx);
        BN_mod_mul(m_d.get(), a.get(), b.get(), m_p.get(), m_ctx);
        BN_mod_sub(m_d.get(), nul().get(), m_d.get(), m_p.get(), m_ctx);
        BN_mod_add(m_d2.get(), m_d.get(), m_d.get(), m_p.get(), m_ctx);
        // sqrt(-1) = 2^((p - 1) / 4)
        Bn e = kopie(m_p.get());
        BN_sub_word(e.get(), 1);
        BN_rshift(e.get(), e.get(), 2);
        // This is a root of -1 because 2 is no square modulo p: its power (p - 1) / 2 is -1, and
        // the exponent here is half of that.
        BN_mod_exp(m_wortelMin1.get(), getal(2).get(), e.get(), m_p.get(), m_ctx);
    }
    ~Kromme() { BN_CTX_free(m_ctx); }
    Kromme(const Kromme &) = delete;
    Kromme &operator=(const Kromme &) = delete;

    bool isBruikbaar() const { return m_ctx != nullptr; }
    const BIGNUM *l() const { return m_l.get(); }

    // A point from its 32-byte encoding; false when it is none.
    bool decodeer(const unsigned char *bytes, Punt &punt) {
        unsigned char y8[32];
        std::copy(bytes, bytes + 32, y8);
        // The encoding is y in 255 bits, little-endian, with the parity of x in the top bit. That
        // bit must be taken off before y is read as a number.
        const bool teken = y8[31] & 0x80;
        y8[31] &= 0x7f;
        Bn y(BN_lebin2bn(y8, 32, nullptr));
        // A y of p or more would be a second spelling of a smaller y, so it is refused.
        if (BN_cmp(y.get(), m_p.get()) >= 0)
            return false;
        // x^2 = (y^2 - 1) / (d y^2 + 1); x = u v^3 (u v^7)^((p - 5) / 8)
        Bn y2 = nieuw(), u = nieuw(), v = nieuw(), x = nieuw(), t = nieuw();
        mul(y2, y, y);
        BN_mod_sub(u.get(), y2.get(), BN_value_one(), m_p.get(), m_ctx);
        mul(v, m_d, y2);
        BN_mod_add(v.get(), v.get(), BN_value_one(), m_p.get(), m_ctx);
        Bn v3 = nieuw(), v7 = nieuw(), e = kopie(m_p.get());
        mul(v3, v, v);
        mul(v3, v3, v);
        mul(v7, v3, v3);
        mul(v7, v7, v);
        mul(t, u, v7);
        BN_sub_word(e.get(), 5);
        BN_rshift(e.get(), e.get(), 3);
        BN_mod_exp(x.get(), t.get(), e.get(), m_p.get(), m_ctx);
        mul(x, x, v3);
        mul(x, x, u);
        Bn vx2 = nieuw(), som = nieuw();
        mul(vx2, x, x);
        mul(vx2, vx2, v);
        BN_mod_add(som.get(), vx2.get(), u.get(), m_p.get(), m_ctx);
        // The candidate x is right when v x^2 = u. When v x^2 = -u, multiplying by the root of -1
        // flips the sign of the square. In the remaining case u/v has no root and no point has
        // this y.
        if (BN_cmp(vx2.get(), u.get()) != 0) {
            if (!BN_is_zero(som.get()))
                return false;
            mul(x, x, m_wortelMin1);
        }
        // Zero is its own negative, so there is no odd x to choose; p - 0 would also leave the
        // range below p.
        if (BN_is_zero(x.get()) && teken)
            return false;
        // As p is odd, x and p - x differ in parity, and the sign bit picks one of the two.
        if (bool(BN_is_odd(x.get())) != teken)
            BN_sub(x.get(), m_p.get(), x.get());
        BN_copy(punt.X.get(), x.get());
        BN_copy(punt.Y.get(), y.get());
        BN_one(punt.Z.get());
        mul(punt.T, x, y);
        return true;
    }

    // The same point has many X, Y, Z triples; dividing by Z gives the single x and y that can be
    // compared as bytes.
    void codeer(const Punt &punt, unsigned char *bytes) {
        Bn zi = nieuw(), x = nieuw(), y = nieuw();
        BN_mod_inverse(zi.get(), punt.Z.get(), m_p.get(), m_ctx);
        mul(x, punt.X, zi);
        mul(y, punt.Y, zi);
        // Here y is below 2^255, so the padded 32 bytes leave the top bit free for the parity of
        // x.
        BN_bn2lebinpad(y.get(), bytes, 32);
        if (BN_is_odd(x.get()))
            bytes[31] |= 0x80;
    }

    // The complete addition of the twisted Edwards curve with a = -1 (it also doubles).
    void tel(const Punt &p, const Punt &q, Punt &r) {
        Bn a = nieuw(), b = nieuw(), c = nieuw(), d = nieuw(), t1 = nieuw(), t2 = nieuw();
        BN_mod_sub(t1.get(), p.Y.get(), p.X.get(), m_p.get(), m_ctx);
        BN_mod_sub(t2.get(), q.Y.get(), q.X.get(), m_p.get(), m_ctx);
        mul(a, t1, t2);
        BN_mod_add(t1.get(), p.Y.get(), p.X.get(), m_p.get(), m_ctx);
        BN_mod_add(t2.get(), q.Y.get(), q.X.get(), m_p.get(), m_ctx);
        mul(b, t1, t2);
        mul(c, p.T, m_d2);
        mul(c, c, q.T);
        mul(d, p.Z, q.Z);
        BN_mod_add(d.get(), d.get(), d.get(), m_p.get(), m_ctx);
        Bn e = nieuw(), f = nieuw(), g = nieuw(), h = nieuw();
        // From here on p and q are no longer read, only the temporaries, so r may be the same
        // point as either of them.
        BN_mod_sub(e.get(), b.get(), a.get(), m_p.get(), m_ctx);
        BN_mod_sub(f.get(), d.get(), c.get(), m_p.get(), m_ctx);
        BN_mod_add(g.get(), d.get(), c.get(), m_p.get(), m_ctx);
        BN_mod_add(h.get(), b.get(), a.get(), m_p.get(), m_ctx);
        mul(r.X, e, f);
        mul(r.Y, g, h);
        mul(r.T, e, h);
        mul(r.Z, f, g);
    }

    // Double-and-add from the highest bit down, starting at the neutral point (0, 1). For k = 5,
    // binary 101, r becomes P, 2P and then 4P + P = 5P; for k = 0 the loop does not run and the
    // neutral point remains. Since r is reset first, it must not be the same object as p.
    void vermenigvuldig(const BIGNUM *k, const Punt &p, Punt &r) {
        BN_zero(r.X.get());
        BN_one(r.Y.get());
        BN_one(r.Z.get());
        BN_zero(r.T.get());
        Punt tussen;
        for (int i = BN_num_bits(k) - 1; i >= 0; --i) {
            tel(r, r, tussen);
            if (BN_is_bit_set(k, i))
                tel(tussen, p, r);
            else
                std::swap(r, tussen);
        }
    }

    // The negative of (x, y) is (-x, y), so X changes sign and T = XY/Z with it, while Y and Z
    // stay.
    void keerOm(Punt &p) {
        BN_mod_sub(p.X.get(), nul().get(), p.X.get(), m_p.get(), m_ctx);
        BN_mod_sub(p.T.get(), nul().get(), p.T.get(), m_p.get(), m_ctx);
    }

private:
    // The result may be written over a factor, as in mul(x, x, u), and lies from 0 to p - 1.
    void mul(const Bn &r, const Bn &a, const Bn &b) { BN_mod_mul(r.get(), a.get(), b.get(), m_p.get(), m_ctx); }
    static Bn getal(BN_ULONG w) {
        Bn b = nieuw();
        BN_set_word(b.get(), w);
        return b;
    }
    static Bn nul() { return getal(0); }
    static Bn kopie(const BIGNUM *b) { return Bn(BN_dup(b)); }

    BN_CTX *m_ctx;
    Bn m_p = nieuw(), m_l = nieuw(), m_d = nieuw(), m_d2 = nieuw(), m_wortelMin1 = nieuw();
};

// The encoding of the base point: y = 4/5, x even.
constexpr unsigned char kBasis[32] = {0x58, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66,
                                      0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66,
                                      0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66};

const unsigned char *bytes(const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); }
} // namespace

// Checks the sizes, the key and S before reading the message, so malformed input is refused
// without a call of lees. Failures of the reader or the hash give false as well.
bool nsEd25519::isGeldig(const QByteArray &publiekeSleutel, const QByteArray &handtekening, const Lezer &lees) {
    if (publiekeSleutel.size() != 32 || handtekening.size() != 64)
        return false;
    // Built anew in each call, so calls on different threads share no curve state.
    Kromme kromme;
    Punt a, basis;
    if (!kromme.isBruikbaar() || !kromme.decodeer(bytes(publiekeSleutel), a) || !kromme.decodeer(kBasis, basis))
        return false;
    // The signature is R in its first 32 bytes and S, little-endian, in the last 32.
    const Bn s(BN_lebin2bn(bytes(handtekening) + 32, 32, nullptr));
    if (!s || BN_cmp(s.get(), kromme.l()) >= 0)
        return false; // a non-canonical S would make one signature many

    // h = SHA-512(R || A || message) mod L, the message fed as it is read.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> sha(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!sha || EVP_DigestInit_ex(sha.get(), EVP_sha512(), nullptr) != 1 ||
        EVP_DigestUpdate(sha.get(), handtekening.constData(), 32) != 1 ||
        EVP_DigestUpdate(sha.get(), publiekeSleutel.constData(), 32) != 1)
        return false;
    // The message passes through in pieces of at most 64 KiB, so its size does not matter for
    // memory. A count of 0 ends it and a negative one fails the check.
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = lees(buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (EVP_DigestUpdate(sha.get(), buffer.constData(), size_t(n)) != 1)
            return false;
    }
    unsigned char hash[64];
    unsigned int lengte = 0;
    if (EVP_DigestFinal_ex(sha.get(), hash, &lengte) != 1 || lengte != 64)
        return false;
    // The 64 hash bytes are read as one little-endian number and reduced to below L, which halves
    // the doublings needed for [h]A.
    Bn h(BN_lebin2bn(hash, 64, nullptr));
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), BN_CTX_free);
    if (!h || !ctx || BN_nnmod(h.get(), h.get(), kromme.l(), ctx.get()) != 1)
        return false;

    // R' = [S]B - [h]A must encode to R exactly.
    Punt sb, ha, r;
    kromme.vermenigvuldig(s.get(), basis, sb);
    // With A negated in place, the subtraction becomes a plain addition; a no longer holds the
    // public key's point afterwards.
    kromme.keerOm(a);
    kromme.vermenigvuldig(h.get(), a, ha);
    kromme.tel(sb, ha, r);
    unsigned char rBytes[32];
    kromme.codeer(r, rBytes);
    // R is not decoded but compared as bytes. As codeer writes a y below p, an R with a larger y
    // cannot match.
    return std::equal(rBytes, rBytes + 32, bytes(handtekening));
}
