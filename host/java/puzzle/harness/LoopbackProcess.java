package puzzle.harness;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.concurrent.TimeUnit;

/**
 * The loopback server program as a child of the desktop host: it serves every SDK exchange on
 * 127.0.0.1 until its standard input closes, so it also ends when the host dies without stopping it.
 */
public final class LoopbackProcess {
    private final Process process;
    private final BufferedReader output;
    private final int plainPort;
    private final int tlsPort;
    private final String caFile;

    private LoopbackProcess(
        Process process, BufferedReader output, int plainPort, int tlsPort, String caFile) {
        this.process = process;
        this.output = output;
        this.plainPort = plainPort;
        this.tlsPort = tlsPort;
        this.caFile = caFile;
    }

    /** Starts the program and reads its first line, {"plain":port,"tls":port,"ca":"file"}. */
    public static LoopbackProcess start(String program, String... arguments) throws IOException {
        List<String> command = new ArrayList<>();
        command.add(program);
        command.addAll(Arrays.asList(arguments));
        Process process = new ProcessBuilder(command).redirectError(ProcessBuilder.Redirect.INHERIT).start();
        String line;
        BufferedReader output =
            new BufferedReader(new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8));
        try {
            line = output.readLine();
        } catch (IOException e) {
            process.destroyForcibly();
            throw e;
        }
        if (line == null) {
            throw new IOException(
                program + " ended before it named its ports (exit code " + exitCode(process) + ")");
        }
        try {
            Map<?, ?> ports = (Map<?, ?>) Json.parse(line);
            return new LoopbackProcess(process, output, ((Long) ports.get("plain")).intValue(),
                ((Long) ports.get("tls")).intValue(), (String) ports.get("ca"));
        } catch (RuntimeException e) {
            process.destroyForcibly();
            throw new IOException("unexpected first line of " + program + ": " + line, e);
        }
    }

    private static String exitCode(Process process) {
        try {
            return process.waitFor(5, TimeUnit.SECONDS) ? String.valueOf(process.exitValue()) : "none yet";
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return "unknown";
        }
    }

    public int plainPort() {
        return plainPort;
    }

    public int tlsPort() {
        return tlsPort;
    }

    public String caFile() {
        return caFile;
    }

    /** Moves the server's clock that far ahead, as the device's clock moves while the app is away. */
    public void advance(long seconds) {
        try {
            OutputStream input = process.getOutputStream();
            input.write(("advance " + seconds + "\n").getBytes(StandardCharsets.UTF_8));
            input.flush();
        } catch (IOException e) {
            System.err.println("the loopback server's clock could not be moved: " + e.getMessage());
        }
    }

    /**
     * Fixes the server's clock at that time (seconds since the epoch), and returns once the server says
     * it holds: an answer the server gives after this call reads that time.
     */
    public void setClock(long seconds) throws IOException {
        String line = "clock " + seconds;
        OutputStream input = process.getOutputStream();
        input.write((line + "\n").getBytes(StandardCharsets.UTF_8));
        input.flush();
        String answer;
        while ((answer = output.readLine()) != null && !answer.equals(line)) {
            // only the answer is awaited
        }
        if (answer == null) {
            throw new IOException("the loopback server ended before its clock was set");
        }
    }

    /** Closes its input, which ends it, and waits for it; forces it after 5 s. */
    public void stop() {
        try {
            process.getOutputStream().close();
            if (!process.waitFor(5, TimeUnit.SECONDS)) {
                System.err.println("the loopback server did not stop within 5 s; ending it");
                process.destroyForcibly().waitFor(5, TimeUnit.SECONDS);
            }
        } catch (IOException e) {
            process.destroyForcibly();
        } catch (InterruptedException e) {
            process.destroyForcibly();
            Thread.currentThread().interrupt();
        }
    }
}
