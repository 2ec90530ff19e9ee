package puzzle.harness;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.GeneralSecurityException;
import java.security.SecureRandom;
import java.util.Base64;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.TreeMap;
import javax.crypto.Cipher;
import javax.crypto.KeyGenerator;
import javax.crypto.SecretKey;
import javax.crypto.spec.GCMParameterSpec;
import javax.crypto.spec.SecretKeySpec;

/**
 * The SDK's secure store as the Java side keeps it, standing in for the platform's key store: each
 * value encrypted with AES-GCM under a key of its own (its name bound in as associated data), written
 * to "NBUserDefault.secure.json" beside the plain store on every change. The key lives in a file of its
 * own, "NBUserDefault.key", readable by the owner only, made at the first write; neither file holds a
 * value in clear. A value that does not decrypt (another key, a damaged file) reads as absent.
 */
public final class SecureUserDefaults {
    static final String FILE_NAME = "NBUserDefault.secure.json";
    static final String KEY_FILE_NAME = "NBUserDefault.key";
    private static final int IV_BYTES = 12;
    private static final int TAG_BITS = 128;

    private static final SecureRandom random = new SecureRandom();
    private static final Map<String, String> sealed = new TreeMap<>();
    private static Path file;
    private static Path keyFile;
    private static SecretKey key;

    private SecureUserDefaults() {}

    static void install() {
        Script.setBuiltin("secureUserDefault", SecureUserDefaults::answer);
    }

    /** Reads the secure store of a writable directory; what cannot be read leaves it empty. */
    @SuppressWarnings("unchecked")
    public static synchronized void open(String directory) {
        sealed.clear();
        key = null;
        file = directory.isEmpty() ? null : Paths.get(directory, FILE_NAME);
        keyFile = directory.isEmpty() ? null : Paths.get(directory, KEY_FILE_NAME);
        if (file == null || !Files.isRegularFile(file)) {
            return;
        }
        try {
            Object parsed = Json.parse(new String(Files.readAllBytes(file), StandardCharsets.UTF_8));
            for (Map.Entry<String, Object> e : ((Map<String, Object>) parsed).entrySet()) {
                if (e.getValue() instanceof String) {
                    sealed.put(e.getKey(), (String) e.getValue());
                }
            }
        } catch (IOException | IllegalArgumentException | ClassCastException e) {
            sealed.clear();
            System.err.println(
                "[java] " + FILE_NAME + " unreadable (" + e.getMessage() + "); starting empty");
        }
    }

    private static synchronized Object answer(String method, Object[] args) {
        String name = (String) args[0];
        String given = (String) args[1];
        if (method.startsWith("get")) {
            String value = name == null ? null : unseal(name, sealed.get(name));
            return value != null ? value : given;
        }
        if (name == null) {
            return null;
        }
        if (given == null) {
            sealed.remove(name);
        } else {
            String box = seal(name, given);
            if (box == null) {
                return null; // nothing is kept rather than a value in clear
            }
            sealed.put(name, box);
        }
        save();
        return null;
    }

    private static String seal(String name, String value) {
        try {
            byte[] iv = new byte[IV_BYTES];
            random.nextBytes(iv);
            Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
            cipher.init(Cipher.ENCRYPT_MODE, key(true), new GCMParameterSpec(TAG_BITS, iv));
            cipher.updateAAD(name.getBytes(StandardCharsets.UTF_8));
            byte[] body = cipher.doFinal(value.getBytes(StandardCharsets.UTF_8));
            return Base64.getEncoder().encodeToString(
                ByteBuffer.allocate(iv.length + body.length).put(iv).put(body).array());
        } catch (GeneralSecurityException | IOException e) {
            System.err.println("[java] secure store: cannot seal a value (" + e.getMessage() + ")");
            return null;
        }
    }

    private static String unseal(String name, String box) {
        if (box == null) {
            return null;
        }
        try {
            SecretKey k = key(false);
            byte[] bytes = Base64.getDecoder().decode(box);
            if (k == null || bytes.length <= IV_BYTES) {
                return null;
            }
            Cipher cipher = Cipher.getInstance("AES/GCM/NoPadding");
            cipher.init(Cipher.DECRYPT_MODE, k, new GCMParameterSpec(TAG_BITS, bytes, 0, IV_BYTES));
            cipher.updateAAD(name.getBytes(StandardCharsets.UTF_8));
            return new String(
                cipher.doFinal(bytes, IV_BYTES, bytes.length - IV_BYTES), StandardCharsets.UTF_8);
        } catch (GeneralSecurityException | IOException | IllegalArgumentException e) {
            return null;
        }
    }

    /** The store's key: read from its file, or, when `make`, made and written there first. */
    private static SecretKey key(boolean make) throws GeneralSecurityException, IOException {
        if (key != null || keyFile == null) {
            return key;
        }
        if (Files.isRegularFile(keyFile)) {
            byte[] raw = Base64.getDecoder().decode(
                new String(Files.readAllBytes(keyFile), StandardCharsets.US_ASCII).trim());
            key = new SecretKeySpec(raw, "AES");
            return key;
        }
        if (!make) {
            return null;
        }
        KeyGenerator generator = KeyGenerator.getInstance("AES");
        generator.init(256, random);
        SecretKey made = generator.generateKey();
        AtomicFiles.replace(keyFile, Base64.getEncoder().encodeToString(made.getEncoded()),
            PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
        key = made;
        return key;
    }

    private static void save() {
        if (file == null) {
            return;
        }
        try {
            AtomicFiles.replace(file, Json.write(new LinkedHashMap<>(sealed)));
        } catch (IOException e) {
            System.err.println("[java] cannot write " + file + ": " + e.getMessage());
        }
    }
}
